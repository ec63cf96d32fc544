// The terminal's pen: the colours and attributes the next character is written with. The pen a PC
// attribute byte needs on each kind of terminal, and the bytes that turn one pen into another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "console/terminal/terminal_colours.h"
#include "console/terminal/terminal_strings.h"

namespace zu::terminal {

struct Pen {
    short foreground = -1;  // curses colour number; -1 is the terminal's own colour
    short background = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool operator==(const Pen&) const = default;
};

// 16 foreground and 8 background colours where the terminal has them (bit 7 may make the background
// bright), bold for the bright foregrounds on 8-colour terminals; without colour, bold for them
// and reverse video for the light backgrounds.
Pen penOf(ColourDepth depth, BlinkShown blink, std::uint8_t attr);

// Terminals turn an attribute off only with a reset of everything: pens whose sets differ by one
// taken away cost a reset and the colours again. The set as bits, for ordering writes by it.
unsigned attributeSet(const Pen& pen);

// What the terminal's pen is known to be; empty when not known (at start, after another writer).
using KnownPen = std::optional<Pen>;

std::size_t penChangeCost(const KnownPen& from, const Pen& to, const TerminalStrings& strings);
void changePen(std::string& out, KnownPen& pen, const Pen& to, const TerminalStrings& strings);

}  // namespace zu::terminal
