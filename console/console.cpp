// The key reads that keep an extended key's second code, and the ways out of the program.
#include "console/console.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace zu {

Console::Console(Device& device) : device(device) {
    device.onLost([this](int status) { terminalLost(status); });
}

Console::~Console() { device.onLost({}); }

int Console::readKey() {
    if (pendingScan >= 0) {
        int scan = pendingScan;
        pendingScan = -1;
        return scan;
    }
    device.present(model);
    KeyPress press = device.readKey();
    if (press.code == 0) pendingScan = press.scan;
    return press.code;
}

KeyPress Console::readKeyPress() {
    if (pendingScan >= 0) {
        KeyPress rest{0, pendingScan};
        pendingScan = -1;
        return rest;
    }
    device.present(model);
    return device.readKey();
}

bool Console::keyWaiting() {
    if (pendingScan >= 0) return true;
    device.present(model);
    return device.waitForKey(0);
}

bool Console::waitForKey(int timeoutMs) {
    if (pendingScan >= 0) return true;
    device.present(model);
    return device.waitForKey(timeoutMs < 0 ? 0 : timeoutMs);
}

void Console::waitMs(int ms) {
    device.present(model);
    if (ms > 0) device.waitMs(ms);
}

std::uint32_t Console::wallSeconds() const { return std::uint32_t(std::time(nullptr)); }

void Console::terminalLost(int status) {
    std::function<void()> hook = std::move(lostHook);
    lostHook = nullptr;
    if (hook) hook();
    endProgram(status);
}

int Console::restoreTerminal(int status) {
    // The last frame: what the program leaves on the screen reaches a terminal without an
    // alternate screen and stays there.
    device.present(model);
    device.close();
    std::fflush(stdout);
    std::vector<std::string> lines = takeFailures();
    for (const std::string& line : lines) std::fprintf(stderr, "%s\n", line.c_str());
    if (auto notes = std::exchange(closingNotes, nullptr))
        for (const std::string& note : notes()) std::fprintf(stderr, "%s\n", note.c_str());
    return status == 0 && !lines.empty() ? 1 : status;
}

void Console::endProgram(int status, const std::string& message) {
    status = restoreTerminal(status);
    // A copy below the screen would scroll the message there out of its place.
    if (!message.empty() && !device.keepsLastFrameInSight()) std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(status);
}

}  // namespace zu
