// PC text attributes to terminal colours: 16 foreground and 8 background colours where the
// terminal has them, bold for the bright ones on 8-colour terminals, reverse video without colour.
#pragma once

#include <cstdint>

namespace zu::terminal {

enum class ColourDepth { none, eight, sixteen };

struct CursesLook {
    short pair;
    bool bold;
    bool blink;
    bool reverse;
};

// Curses colour numbers of the PC colours 0-7 (black, blue, green, cyan, red, magenta, brown, grey).
inline constexpr short cursesColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Pair numbering: on 8-colour terminals pair 0 is white on black, so 64 pairs fit in 64.
inline short pairNumber(ColourDepth depth, int fg, int bg) {
    if (depth == ColourDepth::sixteen) return short(1 + cursesColour[bg & 7] * 16 + cursesColour[fg & 7] + (fg & 8));
    return short(cursesColour[bg & 7] * 8 + (7 - cursesColour[fg & 7]));
}

inline CursesLook lookOf(ColourDepth depth, std::uint8_t attr) {
    int fg = attr & 0x0F, bg = (attr >> 4) & 7;
    bool blink = (attr & 0x80) != 0;
    switch (depth) {
        case ColourDepth::sixteen: return {pairNumber(depth, fg, bg), false, blink, false};
        case ColourDepth::eight: return {pairNumber(depth, fg, bg), fg >= 8, blink, false};
        case ColourDepth::none: break;
    }
    // Without colour, a light background (wrong keys, the highlighted key) shows in reverse video.
    return {0, fg >= 8, blink, bg >= 2};
}

}  // namespace zu::terminal
