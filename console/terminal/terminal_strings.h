// The terminal's capability strings that the frame writer may send, as plain strings: the terminal
// device reads them from terminfo, tests write them out by hand. An empty string is one the terminal lacks.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace zu::terminal {

// The cursor moves that take a number, expanded by whoever reads the terminal description.
enum class Motion {
    cursorAddress,  // cup: zero-based row and column
    columnAddress,  // hpa: zero-based column
    rowAddress,     // vpa: zero-based row
    right,          // cuf: by a count
    left,           // cub
    up,             // cuu
    down,           // cud
};

struct TerminalStrings {
    std::string resetAttributes;  // sgr0: colours and every attribute off
    std::string bold, blink, reverse;
    std::array<std::string, 16> foreground;  // by curses colour number, 8-15 the bright ones
    std::array<std::string, 16> background;  // 8-15 only where there are sixteen colours
    // Sent before the first frame, and after the last where the first was sent: the palette the
    // screen is drawn in, and the terminal's own again. Both empty where the palette is left alone.
    std::string setPalette, restorePalette;
    // One step each way, and to the start of the row; down is empty where the tty turns a line feed
    // into a new line.
    std::string left, right, up, down, carriageReturn, home;
    std::string clear;  // clears the screen and homes the cursor
    std::string hideCursor, showCursor;
    std::string marginsOff, marginsOn;  // automatic margins, for the last cell of the screen
    bool autoMargins = false;           // writing the last column moves the cursor on
    bool lateWrap = false;              // ... only when the next character comes
    // The expanded form of a parameterised move (second argument unused but by cursorAddress), or
    // an empty string where the terminal lacks it. Called again only for moves not asked for before.
    std::function<std::string(Motion, int, int)> expand;
};

// A capability with its padding delays ($<5>, $<2*/>) taken out: nothing here waits on a terminal.
std::string withoutPadding(std::string_view capability);

}  // namespace zu::terminal
