// The typing the line modes and text practice share: the key loop over one line with its echo and
// its right and wrong marks, the word count, and the clock that the first key starts with the start
// tone and that gathers the seconds practised until the menu takes them.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "practice/stopwatch.h"

namespace zu {

class Console;
namespace history {
class PracticeLog;
}

// A word begins at every character other than a space that opens the line or follows a space.
std::uint32_t countWords(std::string_view line);

class TypingClock {
public:
    explicit TypingClock(Console& console) : console(console), watch(console) {}

    // A new line or passage: nothing timed yet.
    void reset();
    // The first call since the reset sounds the start tone and starts the watch; later ones do nothing.
    void start();
    bool started() const { return isStarted; }
    // Stops the watch of a started line or passage and gathers its seconds; returns them.
    double stop();
    // The whole seconds gathered since the previous call.
    std::uint32_t handOver();

private:
    Console& console;
    Stopwatch watch;
    bool isStarted = false;
    std::uint32_t gathered = 0;
};

// How the typing of one line ended.
struct TypingEnd {
    int lastKey = 0;          // the key that ended the typing
    std::size_t typed = 0;    // characters in place when it ended
    std::uint32_t wrong = 0;  // characters of the line not in place typed right
};

// What the guidance shown before a key knows of the line so far.
struct NextKey {
    std::int16_t expected = 0;  // the character expected next, 0 past the end of the line
    std::size_t position = 0;   // characters in place
    bool afterMiss = false;     // a wrong key was typed since the last right one
};

// Called before every key.
using TypingGuide = std::function<void(const NextKey& next)>;

// Reads keys at the cursor until the line is complete, Esc or Enter. A typed character is echoed
// against the one expected there and starts the clock; Backspace takes the last one back. Each
// such press goes to log, when there is one, with its time: the line counts as shown at the call.
TypingEnd typeKeys(Console& console, std::string_view line, TypingClock& clock, const TypingGuide& guide = {},
                   history::PracticeLog* log = nullptr);

}  // namespace zu
