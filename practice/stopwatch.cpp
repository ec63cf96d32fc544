// Running periods add up in elapsedMs; markMs moves on at every reading so none is counted twice.
#include "practice/stopwatch.h"

#include "console/console.h"

namespace zu {

void stopwatch::start() {
    stopped = 0;
    markMs = clockMs();
}

void stopwatch::stop() {
    if (stopped) return;
    std::uint32_t now = clockMs();
    elapsedMs += now - markMs;
    markMs = now;
    stopped = 1;
}

std::uint32_t stopwatch::readMs() {
    if (!stopped) {
        std::uint32_t now = clockMs();
        elapsedMs += now - markMs;
        markMs = now;
    }
    if (elapsedMs < minReadMs) elapsedMs = minReadMs;
    return elapsedMs;
}

}  // namespace zu
