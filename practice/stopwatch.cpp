// Running periods add up in elapsedMs; markMs moves on at every reading so none is counted twice.
#include "practice/stopwatch.h"

#include "console/console.h"

namespace zu {

void Stopwatch::start() {
    isRunning = true;
    markMs = console->clockMs();
}

void Stopwatch::stop() {
    if (!isRunning) return;
    std::uint32_t now = console->clockMs();
    elapsedMs += now - markMs;
    markMs = now;
    isRunning = false;
}

std::uint32_t Stopwatch::readMs() {
    if (isRunning) {
        std::uint32_t now = console->clockMs();
        elapsedMs += now - markMs;
        markMs = now;
    }
    if (elapsedMs < minReadMs) elapsedMs = minReadMs;
    return elapsedMs;
}

}  // namespace zu
