// Running periods add up in elapsedMs; markMs moves on at every reading so none is counted twice.
#include "practice/stopwatch.h"

#include "console/console.h"

namespace zu {

void Stopwatch::start() {
    stopped = 0;
    markMs = clockMs();
}

void Stopwatch::stop() {
    if (stopped) return;
    std::uint32_t now = clockMs();
    elapsedMs += now - markMs;
    markMs = now;
    stopped = 1;
}

std::uint32_t Stopwatch::readMs() {
    if (!stopped) {
        std::uint32_t now = clockMs();
        elapsedMs += now - markMs;
        markMs = now;
    }
    if (elapsedMs < minReadMs) elapsedMs = minReadMs;
    return elapsedMs;
}

}  // namespace zu
