// One falling word of the game: its text, place, speed and how much of it is typed, with its drawing.
// Moving it against the ground is the game's fall step; making it is the word source's.
#pragma once

#include <cstdint>

namespace zu {

class Console;

inline constexpr int maxWordLength = 19;

struct FallingWord {
    unsigned char text[maxWordLength + 1] = {};
    std::int16_t length = 0;
    std::int16_t column = 1;  // of the first character, 1 to 79
    std::int16_t row = 2;
    std::int16_t speed = 1;   // 1 to 3: how many turns of the fall step move it
    std::int16_t typed = -1;  // index of the last correctly typed character; -1 when not locked
    std::uint32_t lockedAtMs = 0;  // the clock when the latest lock on it began
    std::uint32_t wrongKeys = 0;   // keys that released a lock on it

    // The typed part in light red, the rest in cyan.
    void drawWord(Console& console) const;
    void eraseWord(Console& console) const;
    void moveDown(Console& console);
};

}  // namespace zu
