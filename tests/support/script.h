// The script device for tests: keys queued with the virtual time at which they arrive, a virtual
// clock that waits and tones advance, a record of tones, and probes that look at the screen at the
// moment the program next asks for a key. A read with nothing left queued ends the run with
// ScriptEnded, so a test drives a whole screen and then checks what was left on it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zu::script {

struct ScriptEnded {};

struct Tone {
    int hz;
    std::uint32_t startMs;
    std::uint32_t lengthMs;
};

// Empties the queue, the tone record, the screen model and the failures reported for standard
// error; the clock goes back to 0.
void reset();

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
