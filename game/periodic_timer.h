// A periodic timer of the game: it fires at the first poll after more than its period has passed
// since it was restarted, and restarts at the poll after.
#pragma once

#include <cstdint>

#include "practice/stopwatch.h"

namespace zu {

class PeriodicTimer {
public:
    explicit PeriodicTimer(Console& console) : watch(console) {}

    // One poll: true when more than periodMs have passed since the restart.
    bool due(std::int32_t periodMs);
    // How long a caller may block before the next poll could fire; 0 when it may fire now.
    std::int32_t msUntilDue(std::int32_t periodMs);

private:
    Stopwatch watch;
    bool firedLast = true;
};

}  // namespace zu
