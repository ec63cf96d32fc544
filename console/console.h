// The text console every screen draws through: operations on the program-wide screen model, and
// the keyboard, clock and tone of the device behind it. Blocking calls present the model first.
#pragma once

#include <cstdint>
#include <string>

#include "console/device.h"
#include "console/screen_model.h"

namespace zu {

// The device the console's keys, time and tones come from and its screen goes to.
void useDevice(Device& device);

void moveTo(int x, int y);
int cursorColumn();
int cursorRow();
void setColour(int c);
void setBackground(int b);
std::uint8_t attribute();
void setAttribute(std::uint8_t a);
void clearScreen();
void writeChar(int ch);
void writeString(const char* text);
void setScrolling(bool on);
void hideCursor();
void normalCursor();
SavedRect saveRect(int x1, int y1, int x2, int y2);
void restoreRect(const SavedRect& saved);

// One code per call: an extended key gives 0, then its scan code at the next call.
int readKey();
// Consumes one whole key press, both codes of an extended key.
KeyPress readKeyPress();
bool keyWaiting();
// Blocks until a key is waiting or timeoutMs has passed; true when a key is waiting.
bool waitForKey(int timeoutMs);

void toneOn(int hz);
void toneOff();
void waitMs(int ms);
std::uint32_t clockMs();
std::uint32_t wallSeconds();

// Called when the terminal goes away (hang-up, termination, end of input) before the program ends;
// the main menu installs one that saves the record.
using LostTerminalHook = void (*)();
void setLostTerminalHook(LostTerminalHook hook);
[[noreturn]] void terminalLost(int status);

// Restores the terminal, writes message (if any) as one line to standard error, and exits.
[[noreturn]] void endProgram(int status, const std::string& message = {});

}  // namespace zu
