// How the PC's attributes can show on a terminal: its colours (16, 8 or none), the curses numbers
// of the PC's colours, and bit 7 blinking or steady. The pen an attribute needs is pen.h's.
#pragma once

namespace zu::terminal {

enum class ColourDepth { none, eight, sixteen };

// Bit 7 of an attribute: blinking, or steady on a bright background (the PC's own way with blinking
// switched off), or in reverse video where the terminal has no bright backgrounds.
enum class BlinkShown { blinking, brightBackground, reverseVideo };

inline BlinkShown blinkShownOn(ColourDepth depth, bool terminalBlinks, bool blinkOff) {
    if (terminalBlinks && !blinkOff) return BlinkShown::blinking;
    return depth == ColourDepth::sixteen ? BlinkShown::brightBackground : BlinkShown::reverseVideo;
}

// Curses colour numbers of the PC colours 0-7 (black, blue, green, cyan, red, magenta, brown, grey).
inline constexpr short cursesColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace zu::terminal
