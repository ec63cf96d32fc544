// Colour numbers follow the curses colour pairs the attribute mapping was made for: bright
// foregrounds as 8-15 where there are 16 colours, else bold (the mapping's own choice).
#include "console/terminal/pen.h"

namespace zu::terminal {
namespace {

constexpr Pen resetPen{};

// Sends each string of the change from one pen to another to emit, in order.
template <class Emit>
void penSteps(const KnownPen& from, const Pen& to, const TerminalStrings& strings, Emit&& emit) {
    Pen now = from ? *from : resetPen;
    bool reset = !from || (now.bold && !to.bold) || (now.blink && !to.blink) || (now.reverse && !to.reverse) ||
                 (now.foreground >= 0 && to.foreground < 0) || (now.background >= 0 && to.background < 0);
    if (reset) {
        emit(strings.resetAttributes);
        now = resetPen;
    }
    if (to.bold && !now.bold) emit(strings.bold);
    if (to.blink && !now.blink) emit(strings.blink);
    if (to.reverse && !now.reverse) emit(strings.reverse);
    if (to.foreground >= 0 && to.foreground != now.foreground) emit(strings.foreground[std::size_t(to.foreground & 15)]);
    if (to.background >= 0 && to.background != now.background) emit(strings.background[std::size_t(to.background & 7)]);
}

}  // namespace

Pen penOf(ColourDepth depth, std::uint8_t attr) {
    CursesLook look = lookOf(depth, attr);
    Pen pen;
    pen.bold = look.bold;
    pen.blink = look.blink;
    pen.reverse = look.reverse;
    if (depth == ColourDepth::none) return pen;
    int fg = attr & 0x0F, bg = (attr >> 4) & 7;
    pen.foreground = short(cursesColour[fg & 7] + (depth == ColourDepth::sixteen ? (fg & 8) : 0));
    pen.background = cursesColour[bg];
    return pen;
}

unsigned attributeSet(const Pen& pen) {
    return (pen.bold ? 1u : 0u) | (pen.blink ? 2u : 0u) | (pen.reverse ? 4u : 0u);
}

std::size_t penChangeCost(const KnownPen& from, const Pen& to, const TerminalStrings& strings) {
    if (from && *from == to) return 0;
    std::size_t cost = 0;
    penSteps(from, to, strings, [&](const std::string& s) { cost += s.size(); });
    return cost;
}

void changePen(std::string& out, KnownPen& pen, const Pen& to, const TerminalStrings& strings) {
    if (pen && *pen == to) return;
    penSteps(pen, to, strings, [&](const std::string& s) { out += s; });
    pen = to;
}

}  // namespace zu::terminal
