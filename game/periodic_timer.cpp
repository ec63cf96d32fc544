// A timer that did not fire at its last poll stands ready to fire at once, however long ago that was.
#include "game/periodic_timer.h"

namespace zu {

bool PeriodicTimer::due(std::int32_t periodMs) {
    if (firedLast) {
        watch.setElapsed(0);
        watch.start();
    }
    firedLast = std::int64_t(watch.readMs()) > periodMs;
    return firedLast;
}

std::int32_t PeriodicTimer::msUntilDue(std::int32_t periodMs) {
    if (firedLast) return 0;
    std::int64_t left = std::int64_t(periodMs) + 1 - std::int64_t(watch.readMs());
    return left > 0 ? std::int32_t(left) : 0;
}

}  // namespace zu
