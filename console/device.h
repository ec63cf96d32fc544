// The seam between the screen model and where it really goes. Two implementations exist, chosen at
// link time: the terminal (console/terminal/, linked into zu) and the script device (tests/support/).
#pragma once

#include <cstdint>

namespace zu {

class ScreenModel;

// One key press as the PC keyboard gives it: an ordinary code, or 0 and a scan code.
struct KeyPress {
    int code = 0;
    int scan = 0;  // second code when code is 0
};

namespace device {

void open();
void close();

// Draws what changed in the model since the last present.
void present(const ScreenModel& model);

// True when a key is waiting, after blocking up to timeoutMs for one (0: just look). Consumes nothing.
bool waitForKey(int timeoutMs);
// Blocks until a key press arrives.
KeyPress readKey();

std::uint32_t clockMs();
void waitMs(int ms);

void toneOn(int hz);
void toneOff();

}  // namespace device
}  // namespace zu
