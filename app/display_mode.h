// The display modes of the command line: colour or monochrome, with the game or without it.
#pragma once

#include "console/pc_colour.h"

namespace zu {

enum class DisplayMode { colour, mono, colourNoGame, monoNoGame };

// Blue in the colour modes, black in the monochrome ones.
inline constexpr PcColour backgroundFor(DisplayMode mode) {
    return mode == DisplayMode::colour || mode == DisplayMode::colourNoGame ? PcColour::blue : PcColour::black;
}

inline constexpr bool gameEnabled(DisplayMode mode) { return mode == DisplayMode::colour || mode == DisplayMode::mono; }

}  // namespace zu
