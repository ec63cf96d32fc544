// What the practice modes hand to the history: a finished line or passage with every key press,
// and a word of the game shot down or lost. Plain values; storing them is the store's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zu::history {

enum class PracticeMode { course, letter, sentence, text, drill };

// The mode's name as stored in the history.
std::string_view modeName(PracticeMode mode);

inline constexpr int noExpected = -1;

// One key press while a line is typed. A Backspace is a press with no expected character.
struct KeyStroke {
    int position = 0;          // in the line, before the press
    int expected = noExpected; // code page 437 code of the character at position
    int typed = 0;             // code of the key; 8 for Backspace
    std::uint32_t gapMs = 0;   // since the previous press; the first since the line was shown

    bool operator==(const KeyStroke&) const = default;
};

struct TypedLine {
    std::string text;          // the characters to type, as code page 437 bytes
    std::uint32_t wrong = 0;   // positions typed wrong (or, in a passage, left untyped)
    std::uint32_t words = 0;
    std::uint32_t ms = 0;      // from the first press to the last
    std::vector<KeyStroke> strokes;

    bool operator==(const TypedLine&) const = default;
};

// A line of a line mode, or a whole passage of text practice, with the figures the learner saw.
struct PracticeEntry {
    std::int64_t startedAtMs = 0;  // wall clock, milliseconds since the epoch
    PracticeMode mode = PracticeMode::sentence;
    std::string layout;            // the keyboard the learner typed on
    std::uint32_t characters = 0;
    std::uint32_t wrong = 0;
    std::uint32_t ms = 0;
    std::uint32_t words = 0;
    std::vector<TypedLine> lines;

    bool operator==(const PracticeEntry&) const = default;
};

// A falling word that was shot down (with the time from the lock that shot it) or lost.
struct GameWord {
    std::int64_t atMs = 0;  // wall clock when it was shot or lost
    std::string word;
    bool shot = false;
    std::optional<std::uint32_t> lockToShotMs;
    std::uint32_t wrongKeys = 0;  // keys that released a lock on it

    bool operator==(const GameWord&) const = default;
};

}  // namespace zu::history
