// The strings are those of common terminal descriptions, with the moves each kind lacks left empty.
#include "tests/support/test_terminals.h"

#include <string>

namespace zu::script {
namespace {

using terminal::Motion;
using terminal::TerminalStrings;

// testTerminal hands out one setup for each kind of terminal. xtermStrings builds the full
// description, and the lesser kinds take a copy and blank or replace what they lack; an empty
// string stands for a missing capability. Moves that take numbers go through the expand callback,
// which is xtermMotion or a lambda that filters it. The margin flags in a setup are those its
// emulator needs, so they must agree with the flags in its strings.
std::string withNumber(const char* before, int n, const char* after) {
    return before + std::to_string(n) + after;
}

// Every move the writer may use, in xterm's form.
std::string xtermMotion(Motion motion, int a, int b) {
    // Addresses come in zero-based and go out one-based: row 4, column 9 becomes ESC [ 5 ; 10 H.
    // Relative moves send their distance unchanged, and only cursorAddress uses b.
    switch (motion) {
        case Motion::cursorAddress: return "\x1b[" + std::to_string(a + 1) + ";" + std::to_string(b + 1) + "H";
        case Motion::columnAddress: return withNumber("\x1b[", a + 1, "G");
        case Motion::rowAddress: return withNumber("\x1b[", a + 1, "d");
        case Motion::right: return withNumber("\x1b[", a, "C");
        case Motion::left: return withNumber("\x1b[", a, "D");
        case Motion::up: return withNumber("\x1b[", a, "A");
        case Motion::down: return withNumber("\x1b[", a, "B");
    }
    return "";
}

// With colours 0 the loop does not run and the colour strings are left as TerminalStrings makes
// them.
TerminalStrings xtermStrings(int colours) {
    TerminalStrings s;
    s.resetAttributes = "\x1b(B\x1b[m";
    s.bold = "\x1b[1m";
    s.blink = "\x1b[5m";
    s.reverse = "\x1b[7m";
    for (int c = 0; c < colours; ++c) {
        // Colours from 8 on use the bright ranges: 12 becomes ESC [ 94 m as foreground and ESC [
        // 104 m as background.
        s.foreground[std::size_t(c)] = c < 8 ? withNumber("\x1b[3", c, "m") : withNumber("\x1b[9", c - 8, "m");
        s.background[std::size_t(c)] = c < 8 ? withNumber("\x1b[4", c, "m") : withNumber("\x1b[10", c - 8, "m");
    }
    s.left = "\b";
    s.right = "\x1b[C";
    s.up = "\x1b[A";
    // The line feed keeps the column, but on the bottom row it scrolls, where ESC [ B would stop.
    s.down = "\n";
    s.carriageReturn = "\r";
    s.home = "\x1b[H";
    s.clear = "\x1b[H\x1b[2J";
    s.hideCursor = "\x1b[?25l";
    s.showCursor = "\x1b[?12l\x1b[?25h";
    s.marginsOff = "\x1b[?7l";
    s.marginsOn = "\x1b[?7h";
    s.autoMargins = true;
    s.lateWrap = true;
    s.expand = xtermMotion;
    return s;
}

}  // namespace

TestTerminalSetup testTerminal(TestTerminal which) {
    using terminal::ColourDepth;
    switch (which) {
        case TestTerminal::xterm: return {"Xterm", xtermStrings(16), ColourDepth::sixteen, true, true};
        case TestTerminal::eightColours: return {"EightColours", xtermStrings(8), ColourDepth::eight, true, true};
        case TestTerminal::vt100: {
            TerminalStrings s = xtermStrings(0);
            // The trailing shift-in byte reaches the emulator as a control character, which it
            // accepts without effect.
            s.resetAttributes = "\x1b[m\x0f";
            s.hideCursor = s.showCursor = "";
            // An empty result says the move does not exist. The full cursor address and the
            // relative moves remain.
            s.expand = [](Motion motion, int a, int b) {
                bool address = motion == Motion::columnAddress || motion == Motion::rowAddress;
                return address ? std::string() : xtermMotion(motion, a, b);
            };
            return {"Vt100", s, ColourDepth::none, true, true};
        }
        case TestTerminal::cursorAddressOnly: {
            TerminalStrings s = xtermStrings(16);
            // With the short moves gone too, a full cursor address is the one way left to move,
            // even by a single cell.
            s.left = s.right = s.up = s.down = s.carriageReturn = s.home = "";
            s.expand = [](Motion motion, int a, int b) {
                return motion == Motion::cursorAddress ? xtermMotion(motion, a, b) : std::string();
            };
            return {"CursorAddressOnly", s, ColourDepth::sixteen, true, true};
        }
        case TestTerminal::earlyWrap: {
            TerminalStrings s = xtermStrings(16);
            // The emulator now wraps as soon as the last column is written, so a glyph in the
            // bottom right cell scrolls the screen unless margins are off.
            s.lateWrap = false;
            return {"EarlyWrap", s, ColourDepth::sixteen, true, false};
        }
        case TestTerminal::earlyWrapFixed: {
            TerminalStrings s = xtermStrings(16);
            s.lateWrap = false;
            // Without these strings that scroll cannot be prevented by switching the margins off.
            s.marginsOff = s.marginsOn = "";
            return {"EarlyWrapFixed", s, ColourDepth::sixteen, true, false};
        }
        case TestTerminal::xtermWithoutBlink: {
            TerminalStrings s = xtermStrings(16);
            s.blink.clear();
            return {"XtermWithoutBlink", s, ColourDepth::sixteen, true, true};
        }
        case TestTerminal::eightColoursWithoutBlink: {
            TerminalStrings s = xtermStrings(8);
            s.blink.clear();
            return {"EightColoursWithoutBlink", s, ColourDepth::eight, true, true};
        }
        case TestTerminal::vt100WithoutBlink: {
            // Starting from the finished vt100 setup keeps its filtered moves and its missing
            // cursor strings.
            TestTerminalSetup setup = testTerminal(TestTerminal::vt100);
            setup.name = "Vt100WithoutBlink";
            setup.strings.blink.clear();
            return setup;
        }
        // The last two numbers replace the default window of 25 rows and 80 columns.
        case TestTerminal::xtermLarger: return {"XtermLarger", xtermStrings(16), ColourDepth::sixteen, true, true, 30, 100};
        case TestTerminal::xterm24Rows: return {"Xterm24Rows", xtermStrings(16), ColourDepth::sixteen, true, true, 24, 80};
    }
    // Each enumerator returns inside the switch, so this serves only a value outside the enum.
    return {"Xterm", xtermStrings(16), ColourDepth::sixteen, true, true};
}

}  // namespace zu::script
