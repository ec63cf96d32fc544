// PC text attributes to terminal colours: 16 foreground and 8 background colours where the
// terminal has them, bold for the bright ones on 8-colour terminals, reverse video without colour;
// bit 7 as the terminal's blink, or steady as the PC shows it with blinking switched off.
#pragma once

#include <cstdint>

namespace zu::terminal {

enum class ColourDepth { none, eight, sixteen };

// How bit 7 of an attribute shows: blinking, or steady on a bright background (the PC's own way
// without blink), or in reverse video where the terminal has no bright backgrounds.
enum class BlinkShown { blinking, brightBackground, reverseVideo };

inline BlinkShown blinkShownOn(ColourDepth depth, bool terminalBlinks, bool blinkOff) {
    if (terminalBlinks && !blinkOff) return BlinkShown::blinking;
    return depth == ColourDepth::sixteen ? BlinkShown::brightBackground : BlinkShown::reverseVideo;
}

struct CursesLook {
    short pair;
    bool bold;
    bool blink;
    bool reverse;
    bool brightBackground;
};

// Curses colour numbers of the PC colours 0-7 (black, blue, green, cyan, red, magenta, brown, grey).
inline constexpr short cursesColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Pair numbering: on 8-colour terminals pair 0 is white on black, so 64 pairs fit in 64.
inline short pairNumber(ColourDepth depth, int fg, int bg) {
    if (depth == ColourDepth::sixteen) return short(1 + cursesColour[bg & 7] * 16 + cursesColour[fg & 7] + (fg & 8));
    return short(cursesColour[bg & 7] * 8 + (7 - cursesColour[fg & 7]));
}

inline CursesLook lookOf(ColourDepth depth, std::uint8_t attr, BlinkShown shown = BlinkShown::blinking) {
    int fg = attr & 0x0F, bg = (attr >> 4) & 7;
    bool bit7 = (attr & 0x80) != 0;
    bool blink = bit7 && shown == BlinkShown::blinking;
    bool bright = bit7 && shown == BlinkShown::brightBackground && depth == ColourDepth::sixteen;
    bool reversed = bit7 && !blink && !bright;
    switch (depth) {
        case ColourDepth::sixteen: return {pairNumber(depth, fg, bg), false, blink, reversed, bright};
        case ColourDepth::eight: return {pairNumber(depth, fg, bg), fg >= 8, blink, reversed, false};
        case ColourDepth::none: break;
    }
    // Without colour, a light background (wrong keys, the highlighted key) shows in reverse video, and
    // a steady bit 7 turns it the other way, so the lit key stands out among the keys.
    return {0, fg >= 8, blink, (bg >= 2) != reversed, false};
}

}  // namespace zu::terminal
