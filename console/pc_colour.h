// The sixteen colours of the PC text screen by name, and the attribute byte they make: the colour
// in the low four bits, the background's in the next three, blink in the top bit.
#pragma once

#include <cstdint>

namespace zu {

enum class PcColour : std::uint8_t {
    black, blue, green, cyan, red, magenta, brown, lightGrey,
    darkGrey, lightBlue, lightGreen, lightCyan, lightRed, lightMagenta, yellow, white,
};

inline constexpr int blinkBit = 0x80;

// A colour as the console's setColour takes it, blinking or not.
inline constexpr int colourCode(PcColour colour, bool blinking = false) {
    return int(colour) | (blinking ? blinkBit : 0);
}

inline constexpr std::uint8_t attributeOf(PcColour colour, PcColour background, bool blinking = false) {
    return std::uint8_t(colourCode(colour, blinking) | (int(background) & 7) << 4);
}

}  // namespace zu
