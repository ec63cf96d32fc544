// Entries for the history made up by tests and the bench: a line's words and time worked out as
// the line engine works them out, and an entry summing its lines.
#pragma once

#include <cstdint>
#include <vector>

#include "history/practice_entry.h"

namespace zu::testing {

// Words are the runs of characters other than the space; the time runs from the first press.
inline void addWordsAndTime(history::TypedLine& line) {
    const std::string& text = line.text;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != ' ' && (i == 0 || text[i - 1] == ' ')) ++line.words;
    for (std::size_t i = 1; i < line.strokes.size(); ++i) line.ms += line.strokes[i].gapMs;
}

inline history::PracticeEntry entryOf(history::PracticeMode mode, std::int64_t startedAtMs,
                                      std::vector<history::TypedLine> lines) {
    history::PracticeEntry entry;
    entry.mode = mode;
    entry.startedAtMs = startedAtMs;
    entry.layout = "uk";
    for (const history::TypedLine& line : lines) {
        entry.characters += std::uint32_t(line.text.size());
        entry.wrong += line.wrong;
        entry.ms += line.ms;
        entry.words += line.words;
    }
    entry.lines = std::move(lines);
    return entry;
}

}  // namespace zu::testing
