// Colour numbers are curses': bright foregrounds as 8-15 where there are 16 colours, else bold; the
// bright backgrounds 8-15 come only from a steady bit 7.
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
    if (to.background >= 0 && to.background != now.background) emit(strings.background[std::size_t(to.background & 15)]);
}

}  // namespace

Pen penOf(ColourDepth depth, BlinkShown blink, std::uint8_t attr) {
    int fg = attr & 0x0F, bg = (attr >> 4) & 7;
    bool bit7 = (attr & 0x80) != 0;
    Pen pen;
    pen.blink = bit7 && blink == BlinkShown::blinking;
    bool brightBackground = bit7 && blink == BlinkShown::brightBackground && depth == ColourDepth::sixteen;
    bool steadyReversed = bit7 && !pen.blink && !brightBackground;
    switch (depth) {
        case ColourDepth::sixteen:
            pen.foreground = short(cursesColour[fg & 7] + (fg & 8));
            pen.background = short(cursesColour[bg] + (brightBackground ? 8 : 0));
            pen.reverse = steadyReversed;
            return pen;
        case ColourDepth::eight:
            pen.foreground = cursesColour[fg & 7];
            pen.background = cursesColour[bg];
            pen.bold = fg >= 8;
            pen.reverse = steadyReversed;
            return pen;
        case ColourDepth::none: break;
    }
    // A light background (wrong keys, the highlighted key) is reversed; a steady bit 7 turns it the
    // other way, so the lit key stands out among the keys.
    pen.bold = fg >= 8;
    pen.reverse = (bg >= 2) != steadyReversed;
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
