// KIOCSOUND takes the period of the PC timer (1193180 Hz) divided by the frequency; 0 is silence.
#include "console/terminal/tone.h"

#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace zu::terminal {
namespace {
constexpr long pcTimerHz = 1193180;
bool consoleTone = false;
}  // namespace

void openTone() {
    char type = 0;
    consoleTone = ioctl(STDOUT_FILENO, KDGKBTYPE, &type) == 0;
}

void closeTone() {
    stopTone();
    consoleTone = false;
}

void startTone(int hz) {
    if (consoleTone && hz > 0) ioctl(STDOUT_FILENO, KIOCSOUND, pcTimerHz / hz);
}

void stopTone() {
    if (consoleTone) ioctl(STDOUT_FILENO, KIOCSOUND, 0);
}

}  // namespace zu::terminal
