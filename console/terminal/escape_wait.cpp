// The setting is read digit by digit, so no sign, space, unit or overflow gets through.
#include "console/terminal/escape_wait.h"

#include <algorithm>

namespace zu::terminal {
namespace {

constexpr int longestEscapeDelayMs = 10000;

}  // namespace

int escapeDelayMs(const char* setting) {
    if (!setting || !*setting) return defaultEscapeDelayMs;
    int ms = 0;
    for (const char* c = setting; *c; ++c) {
        if (*c < '0' || *c > '9') return defaultEscapeDelayMs;
        ms = ms * 10 + (*c - '0');
        if (ms > longestEscapeDelayMs) return defaultEscapeDelayMs;
    }
    return ms;
}

int restWaitMs(const KeyDecoder& decoder, int escapeDelay) {
    return decoder.pendingMakesAKey() ? escapeDelay : std::max(escapeDelay, sequenceRestMs);
}

}  // namespace zu::terminal
