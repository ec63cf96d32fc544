// The on-screen keyboard: key symbols drawn from the key table and the one highlighted key. Every
// operation leaves the cursor and the text attribute as it found them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "console/pc_colour.h"
#include "keyboard/key_table.h"

namespace zu {

class Console;

// The key to press: black on cyan, blinking.
inline constexpr std::uint8_t highlightAttr = attributeOf(PcColour::black, PcColour::cyan, true);

class Keyboard {
public:
    // The key cells are placed from the table as it stands now.
    Keyboard(Console& console, const KeyTable& table, std::int16_t originX, std::int16_t originY);

    void drawKeys();
    // Every key symbol in the colour that colourOf gives for its character, as a keyboard coloured
    // by something other than the fingers (the drill's confidence) is drawn. No key is lit
    // afterwards, so the next highlight repaints no key in its own colour.
    void drawKeysIn(const std::function<int(std::int16_t code)>& colourOf);
    void lightKey(std::int16_t c);
    void restoreKey(std::int16_t c);
    void moveHighlight(std::int16_t c);

    // Screen cell of a key table entry; column 0 when the template puts it off the screen, and
    // such a key is never drawn.
    std::int16_t column(int entry) const { return keyPos[entry][0]; }
    std::int16_t row(int entry) const { return keyPos[entry][1]; }

private:
    void drawEach(const std::function<int(int entry)>& colourOf);
    void writeKey(std::int16_t c, bool lit);

    Console& console;
    const KeyTable& table;
    std::int16_t originX;
    std::int16_t originY;
    std::array<std::array<std::int16_t, 2>, maxKeyEntries> keyPos{};
    std::int16_t litKey = 0;
};

}  // namespace zu
