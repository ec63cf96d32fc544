// Console operations on the screen model; input, time and tone go to the device.
#include "console/console.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "console/device.h"

namespace zu {
namespace {
int pendingScan = -1;  // second code of an extended key already read
LostTerminalHook lostHook = nullptr;
Device* device = nullptr;
}  // namespace

void useDevice(Device& attached) {
    device = &attached;
    device->onLost([](int status) { terminalLost(status); });
}

void moveTo(int x, int y) { screen().moveTo(x, y); }
int cursorColumn() { return screen().column(); }
int cursorRow() { return screen().row(); }
void setColour(int c) { screen().setColour(c); }
void setBackground(int b) { screen().setBackground(b); }
std::uint8_t attribute() { return screen().attribute(); }
void setAttribute(std::uint8_t a) { screen().setAttribute(a); }
void clearScreen() { screen().clear(); }
void writeChar(int ch) { screen().write(std::uint8_t(ch)); }
void writeString(const char* text) { screen().write(text); }
void setScrolling(bool on) { screen().setScrolling(on); }
void hideCursor() { screen().setCursorVisible(false); }
void normalCursor() { screen().setCursorVisible(true); }
SavedRect saveRect(int x1, int y1, int x2, int y2) { return screen().save(x1, y1, x2, y2); }
void restoreRect(const SavedRect& saved) { screen().restore(saved); }

int readKey() {
    if (pendingScan >= 0) {
        int scan = pendingScan;
        pendingScan = -1;
        return scan;
    }
    device->present(screen());
    KeyPress press = device->readKey();
    if (press.code == 0) pendingScan = press.scan;
    return press.code;
}

KeyPress readKeyPress() {
    if (pendingScan >= 0) {
        KeyPress rest{0, pendingScan};
        pendingScan = -1;
        return rest;
    }
    device->present(screen());
    return device->readKey();
}

bool keyWaiting() {
    if (pendingScan >= 0) return true;
    device->present(screen());
    return device->waitForKey(0);
}

bool waitForKey(int timeoutMs) {
    if (pendingScan >= 0) return true;
    device->present(screen());
    return device->waitForKey(timeoutMs < 0 ? 0 : timeoutMs);
}

void toneOn(int hz) { device->toneOn(hz); }
void toneOff() { device->toneOff(); }

void waitMs(int ms) {
    device->present(screen());
    if (ms > 0) device->waitMs(ms);
}

std::uint32_t clockMs() { return device->clockMs(); }
std::uint32_t wallSeconds() { return std::uint32_t(std::time(nullptr)); }

void setLostTerminalHook(LostTerminalHook hook) { lostHook = hook; }

void terminalLost(int status) {
    LostTerminalHook hook = lostHook;
    lostHook = nullptr;
    if (hook) hook();
    endProgram(status);
}

void endProgram(int status, const std::string& message) {
    if (device) device->close();
    std::fflush(stdout);
    if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(status);
}

}  // namespace zu
