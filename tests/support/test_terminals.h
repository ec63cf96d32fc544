// Terminal descriptions for the frame writer's tests, written out by hand in the sequences
// tests/support/terminal_emulator.h reads: each a set of strings and the emulator that matches it.
#pragma once

#include <string>

#include "console/terminal/terminal_colours.h"
#include "console/terminal/terminal_strings.h"
#include "tests/support/terminal_emulator.h"

namespace zu::script {

enum class TestTerminal {
    xterm,           // 16 colours, every move, a line feed that goes straight down
    eightColours,    // 8 colours: bright ones in bold
    vt100,           // no colour, no row or column addresses
    cursorAddressOnly,
    earlyWrap,       // automatic margins without the late wrap, margins that can be turned off
    earlyWrapFixed,  // ... and margins that cannot be turned off
    xtermLarger,     // xterm in a window larger than the screen model
    xterm24Rows,     // xterm in a window one row short of the screen model
    // No blink capability, so bit 7 shows steady: on bright backgrounds, or in reverse video with
    // 8 colours or none.
    xtermWithoutBlink,
    eightColoursWithoutBlink,
    vt100WithoutBlink,
};

struct TestTerminalSetup {
    const char* name;
    terminal::TerminalStrings strings;
    terminal::ColourDepth depth;
    bool autoMargins;
    bool lateWrap;
    int rows = 25;
    int columns = 80;
};

TestTerminalSetup testTerminal(TestTerminal which);

}  // namespace zu::script
