// What the typing loops tell the history while the learner types: each press with its time on the
// device's clock, gathered in memory. Only a finished entry goes to the history, after its last
// key, so nothing is written while a line is being typed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "history/history.h"
#include "history/practice_entry.h"

namespace zu::history {

class PracticeLog {
public:
    // wallMsAtClockZero: the wall clock, in milliseconds since the epoch, when the device's clock
    // read 0; entries are dated from it.
    PracticeLog(History& history, std::string layout, std::int64_t wallMsAtClockZero);

    // A line comes up to be typed: its first press is timed from here.
    void lineShown(std::uint32_t clockMs);
    // A typed key at position (before the key), where expected was to be typed.
    void press(int position, int expected, int typed, std::uint32_t clockMs);
    void backspace(int position, std::uint32_t clockMs);
    // The line shown last is done: one line of the entry, timed from its first press to its last.
    void lineEnded(std::string_view text, std::uint32_t wrong, std::uint32_t words);
    // The entry (a line, or a passage of lines) is done with these figures, as the learner saw
    // them; it goes to the history now.
    void entryEnded(PracticeMode mode, std::uint32_t characters, std::uint32_t wrong, std::uint32_t ms,
                    std::uint32_t words);
    // Forgets the lines gathered since the last entry: a line or passage left unfinished.
    void drop();

    // A word of the game shot down or lost at clockMs; lockedAtMs is when the lock that shot it began.
    void gameWord(std::string_view word, bool shot, std::uint32_t lockedAtMs, std::uint32_t wrongKeys,
                  std::uint32_t clockMs);
    // The game is over: its words go to the history together.
    void gameEnded();

private:
    std::int64_t wallMs(std::uint32_t clockMs) const { return wallMsAtClockZero + std::int64_t(clockMs); }
    void add(int position, int expected, int typed, std::uint32_t clockMs);

    History& store;
    std::string layout;
    std::int64_t wallMsAtClockZero;
    std::uint32_t lastMs = 0;
    std::int64_t entryStartMs = -1;
    std::uint32_t firstPressMs = 0;
    std::vector<KeyStroke> strokes;
    std::vector<TypedLine> lines;
    std::vector<GameWord> words;
};

}  // namespace zu::history
