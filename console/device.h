// The seam between the screen model and where it really goes: the terminal (console/terminal/) in
// the program, the script device (tests/support/) in the tests. Keys, time and tones come from it.
#pragma once

#include <cstdint>
#include <functional>

namespace zu {

class ScreenModel;

// One key press as the PC keyboard gives it: an ordinary code, or 0 and a scan code.
struct KeyPress {
    int code = 0;
    int scan = 0;  // second code when code is 0
};

class Device {
public:
    // Called when the terminal goes away (hang-up, termination, end of input) with the exit status
    // the program is to end with; it is not expected to return.
    using LostHandler = std::function<void(int status)>;

    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    virtual ~Device() = default;

    // Draws what changed in the model since the last present.
    virtual void present(const ScreenModel& model) = 0;
    // True when a key is waiting, after blocking up to timeoutMs for one (0: just look). Consumes nothing.
    virtual bool waitForKey(int timeoutMs) = 0;
    // Blocks until a key press arrives.
    virtual KeyPress readKey() = 0;

    virtual std::uint32_t clockMs() = 0;
    virtual void waitMs(int ms) = 0;

    virtual void toneOn(int hz) = 0;
    virtual void toneOff() = 0;

    // Gives back what the device took at its start; the last frame presented stays shown. A second
    // call does nothing.
    virtual void close() = 0;
    // True when that last frame stays in sight after close where standard error writes too (a
    // terminal without an alternate screen): a message on it needs no second copy there.
    virtual bool keepsLastFrameInSight() const { return false; }

    void onLost(LostHandler handler) { lostHandler = std::move(handler); }

protected:
    // The terminal went away: the handler's way out, else the device closed and the process ended.
    [[noreturn]] void lost(int status);

private:
    LostHandler lostHandler;
};

}  // namespace zu
