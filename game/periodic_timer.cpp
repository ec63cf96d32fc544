// The timers live in function statics, made on first use and never reset, so a game starting after
// a pause finds a timer that did not fire last time ready to fire at once.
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

PeriodicTimer& spawnTimer() {
    static PeriodicTimer timer;
    return timer;
}

PeriodicTimer& fallTimer() {
    static PeriodicTimer timer;
    return timer;
}

}  // namespace zu
