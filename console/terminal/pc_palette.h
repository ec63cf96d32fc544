// The PC's sixteen text colours as RGB and the strings that put them in a terminal's palette and
// give the terminal its own back. Pure: the terminal's strings are handed in by the device.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "console/terminal/terminal_colours.h"

namespace zu::terminal {

struct Rgb {
    std::uint8_t red, green, blue;
};

// By PC colour number: black, blue, green, cyan, red, magenta, brown, light grey, then the bright ones.
inline constexpr std::array<Rgb, 16> pcColours = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};

// Terminals take colours on a scale of 0-1000 and turn them back into bytes, some by truncating,
// some by rounding. The least value at or above the exact one comes back as the byte either way:
// it lies less than 0.255 of a byte step above it.
constexpr int onThousandScale(std::uint8_t byte) { return (byte * 1000 + 254) / 255; }

// The terminal's number (the ANSI order) of a PC colour.
constexpr int terminalColourOf(int pcColour) { return cursesColour[pcColour & 7] + (pcColour & 8); }

// The expansion of the terminal's colour-setting string (terminfo initc) for one colour, values 0-1000.
using ColourSetting = std::function<std::string(int colour, int red, int green, int blue)>;

struct PaletteStrings {
    std::string set;      // sent once at start; empty when the palette is left alone
    std::string restore;  // sent on every way out after a set
};

// The PC's colours for the first `colours` (up to 16) of the terminal's, where it may change them
// and give its own back (`restore`, terminfo oc): a palette that could not be given back is never
// changed.
PaletteStrings pcPalette(const ColourSetting& setColour, const std::string& restore, int colours);

}  // namespace zu::terminal
