// The text console every screen draws through: operations on its screen model, and the keys, clock
// and tone of the device behind it. Blocking calls present the model first.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "console/device.h"
#include "console/pc_colour.h"
#include "console/screen_model.h"

namespace zu {

class Console {
public:
    explicit Console(Device& device);
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    ScreenModel& screen() { return model; }
    const ScreenModel& screen() const { return model; }

    void moveTo(int x, int y) { model.moveTo(x, y); }
    int cursorColumn() const { return model.column(); }
    int cursorRow() const { return model.row(); }
    // A colour code: a PC colour, with blinkBit for blinking; colours from a template come as numbers.
    void setColour(int c) { model.setColour(c); }
    void setColour(PcColour c) { model.setColour(colourCode(c)); }
    void setBackground(int b) { model.setBackground(b); }
    void setBackground(PcColour b) { model.setBackground(int(b)); }
    std::uint8_t attribute() const { return model.attribute(); }
    void setAttribute(std::uint8_t a) { model.setAttribute(a); }
    void clearScreen() { model.clear(); }
    void writeChar(int ch) { model.write(std::uint8_t(ch)); }
    void writeString(const char* text) { model.write(text); }
    void writeString(const std::string& text) { model.write(text.c_str()); }
    void writeAt(int x, int y, const char* text) {
        model.moveTo(x, y);
        model.write(text);
    }
    void setScrolling(bool on) { model.setScrolling(on); }
    void hideCursor() { model.setCursorVisible(false); }
    void normalCursor() { model.setCursorVisible(true); }
    SavedRect saveRect(int x1, int y1, int x2, int y2) const { return model.save(x1, y1, x2, y2); }
    void restoreRect(const SavedRect& saved) { model.restore(saved); }

    // One code per call: an extended key gives 0, then its scan code at the next call.
    int readKey();
    // Consumes one whole key press, both codes of an extended key.
    KeyPress readKeyPress();
    bool keyWaiting();
    // Blocks until a key is waiting or timeoutMs has passed; true when a key is waiting.
    bool waitForKey(int timeoutMs);

    void toneOn(int hz) { device.toneOn(hz); }
    void toneOff() { device.toneOff(); }
    void waitMs(int ms);
    // Shows the model at once, for a screen the learner should see before a slow step.
    void present() { device.present(model); }
    std::uint32_t clockMs() { return device.clockMs(); }
    std::uint32_t wallSeconds() const;

    // Runs when the terminal goes away (hang-up, termination, end of input), before the program
    // ends; the main menu sets one that saves the record.
    void setLostTerminalHook(std::function<void()> hook) { lostHook = std::move(hook); }

    // A failure the learner is told of on standard error once the terminal is restored (what the
    // screen showed stays the original text); the run then ends with status 1 at least.
    void reportFailure(const std::string& line) { failures.push_back(line); }
    // The failures reported and not yet written, in order; taking them empties the list.
    std::vector<std::string> takeFailures() { return std::exchange(failures, {}); }

    // Lines asked for once the terminal is restored, whichever way the run ends, and written after
    // the failures; they leave the status alone (the history's notes, whose trouble never stops
    // practice).
    void setClosingNotes(std::function<std::vector<std::string>()> notes) { closingNotes = std::move(notes); }

    // Presents the model a last time, restores the terminal and writes the reported failures, then
    // the closing notes, to standard error; gives the status to end with: `status`, or 1 when it was
    // 0 and a failure was reported.
    int restoreTerminal(int status);
    // Restores the terminal, writes the failures and message (if any) as lines to standard
    // error, and exits. The message is left out where it stays in sight on the screen.
    [[noreturn]] void endProgram(int status, const std::string& message = {});

private:
    [[noreturn]] void terminalLost(int status);

    Device& device;
    ScreenModel model;
    int pendingScan = -1;  // second code of an extended key already read
    std::function<void()> lostHook;
    std::function<std::vector<std::string>()> closingNotes;
    std::vector<std::string> failures;
};

}  // namespace zu
