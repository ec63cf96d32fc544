// The terminal device: the screen model drawn by the frame writer on a terminal ncursesw describes
// and sets up, raw bytes from standard input decoded into PC keys, the monotonic clock, the tone,
// and the terminal given back on every way out.
#pragma once

#include <signal.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "console/device.h"
#include "console/key_decoder.h"
#include "console/terminal/escape_wait.h"
#include "console/terminal/frame_writer.h"
#include "console/terminal/terminal_colours.h"
#include "console/terminal/tone.h"

struct screen;  // ncurses' SCREEN, kept out of every file but the device's own

namespace zu::terminal {

// What the learner chose of the terminal's look.
struct Appearance {
    bool pcPalette = true;  // the PC's colours where the terminal can take them and give its own back
    bool blinkOff = false;  // bit 7 steady even where the terminal blinks
};

class TerminalDevice final : public Device {
public:
    TerminalDevice();
    ~TerminalDevice() override { close(); }

    // Takes the terminal on standard input and output; an unusable terminal ends the program with
    // status 2 and a line on standard error.
    void open(Appearance appearance = {});
    void close() override;
    bool keepsLastFrameInSight() const override { return frameStaysInSight; }

    void present(const ScreenModel& model) override;
    bool waitForKey(int timeoutMs) override;
    KeyPress readKey() override;
    std::uint32_t clockMs() override;
    void waitMs(int ms) override;
    void toneOn(int hz) override;
    void toneOff() override;

private:
    // Ends the program with status 2 and a line naming TERM when it cannot draw a screen there.
    void refuseUndrivableTerminal();
    void setUpColours();
    void installSignals();
    bool fits() const;
    void showTooSmallNotice();
    void handleResize();
    void handleSignals();
    enum class Poll { input, timeout, interrupted };
    // Waits up to timeoutMs (-1: for ever) for input, which it feeds to the decoder, or a signal.
    Poll pollInput(int timeoutMs);
    // Waits for the rest of a key begun; false when its time ran out first.
    bool awaitRestOfKey();
    void decodeAvailable(bool complete);

    bool active = false;
    ::screen* term = nullptr;
    ColourDepth depth = ColourDepth::none;
    KeyDecoder decoder;
    std::deque<KeyPress> keys;
    sigset_t runMask{};  // the mask to block in while waiting: signals let through

    std::optional<FrameWriter> writer;
    std::string frameBytes;              // kept from frame to frame, so a key allocates nothing
    const ScreenModel* model = nullptr;  // the one presented last, drawn again after a resize
    std::uint64_t presentedGeneration = ~std::uint64_t(0);
    bool tooSmall = false;  // the notice shows instead of the model, and keys are held
    int escapeDelay = defaultEscapeDelayMs;
    bool frameStaysInSight = false;  // no alternate screen, and standard error on the same terminal
    Tone speaker;
};

}  // namespace zu::terminal
