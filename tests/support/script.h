// The tests' way of driving the program: a session of one script device and the console on it,
// keys queued with the virtual time at which they arrive, probes that look at the screen at the
// moment the program next asks for a key, and the screen rows as a learner sees them. The calls
// act on the newest session alive, so a test holds one and drives a whole screen through them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "tests/support/script_device.h"

namespace zu::script {

// A fresh script device and console: the virtual clock at 0, nothing queued, a blank screen.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ScriptDevice device;
    Console console{device};

private:
    Session* outer;
};

// Queues one code (0-255) arriving after the previous one; delayMs after it, or at once.
void key(int code, std::uint32_t delayMs = 0);
void keys(std::string_view text, std::uint32_t delayMs = 0);
// An extended key: 0, then its scan code, as one press.
void extended(int scan, std::uint32_t delayMs = 0);
// Runs check when the program asks for its next key after everything queued so far.
void probe(std::function<void()> check);

std::uint32_t now();
const std::vector<Tone>& tones();
int presents();
bool queueEmpty();

// Screen rows as a learner sees them: characters as bytes, and attributes as two hex digits a cell.
std::string row(int y);
std::string text(int x, int y, int length);
std::string attrs(int y);
int attrAt(int x, int y);

}  // namespace zu::script
