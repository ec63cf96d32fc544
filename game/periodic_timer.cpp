// The timers live in function statics, made on first use and never reset, so a game starting after
// a pause finds a timer that did not fire last time ready to fire at once.
#include "game/periodic_timer.h"

namespace zu {

bool periodicTimer::due(std::int32_t periodMs) {
    if (firedLast) {
        watch.setElapsed(0);
        watch.start();
    }
    firedLast = std::int64_t(watch.readMs()) > periodMs;
    return firedLast;
}

std::int32_t periodicTimer::msUntilDue(std::int32_t periodMs) {
    if (firedLast) return 0;
    std::int64_t left = std::int64_t(periodMs) + 1 - std::int64_t(watch.readMs());
    return left > 0 ? std::int32_t(left) : 0;
}

periodicTimer& spawnTimer() {
    static periodicTimer timer;
    return timer;
}

periodicTimer& fallTimer() {
    static periodicTimer timer;
    return timer;
}

}  // namespace zu
