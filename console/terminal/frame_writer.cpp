// A frame is written a set of attributes at a time, starting with the set the terminal's pen already
// has and going on to sets that only add to it, so a reset comes only where the sets allow no other
// order. Within a set the next segment is the cheapest to reach; the cell before the cursor's final
// place is kept for last, so that writing it leaves the cursor where it belongs.
#include "console/terminal/frame_writer.h"

#include <algorithm>
#include <array>

#include "console/cp437.h"

namespace zu::terminal {
namespace {

// Past this many segments in one set, finding the cheapest next one costs more time than the bytes
// it saves: they are written in reading order.
constexpr std::size_t nearestFirstLimit = 32;
// Cells between two segments worth writing again instead of moving over them.
constexpr int longestWriteThrough = 8;

struct Glyph {
    char bytes[4];
    std::size_t length;
};

// Every code page 437 byte as its glyph in UTF-8.
const std::array<Glyph, 256>& glyphs() {
    static const std::array<Glyph, 256> table = [] {
        std::array<Glyph, 256> t{};
        for (int byte = 0; byte < 256; ++byte) {
            char32_t c = cp437ToUnicode(std::uint8_t(byte));
            Glyph& g = t[std::size_t(byte)];
            if (c < 0x80) {
                g = {{char(c)}, 1};
            } else if (c < 0x800) {
                g = {{char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))}, 2};
            } else {
                g = {{char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))}, 3};
            }
        }
        return t;
    }();
    return table;
}

unsigned attributeCount(unsigned set) { return (set & 1) + ((set >> 1) & 1) + ((set >> 2) & 1); }

void appendGlyph(std::string& out, std::uint8_t ch) {
    const Glyph& g = glyphs()[ch];
    out.append(g.bytes, g.length);
}

}  // namespace

FrameWriter::FrameWriter(TerminalStrings strings, ColourDepth depth, BlinkShown blink)
    : strings(std::move(strings)), depth(depth), blink(blink), motion(this->strings) {}

void FrameWriter::resize(int terminalHeight, int terminalWidth) {
    height = terminalHeight;
    width = terminalWidth;
    forget();
}

void FrameWriter::forget() {
    clearFirst = true;
    pen.reset();
    cursor.reset();
    cursorShown.reset();
}

int FrameWriter::rowLeftOut(const ScreenModel& model) const {
    if (height != screenRows - 1) return 0;
    const Cell* last = model.row(screenRows);
    for (int x = 0; x < screenColumns; ++x)
        if (cp437ToUnicode(last[x].ch) != U' ') return 2;
    return screenRows;
}

int FrameWriter::terminalRow(int row) const {
    if (row == leftOut) return -1;
    return leftOut != 0 && row > leftOut ? row - 2 : row - 1;
}

int FrameWriter::modelRow(int row) const { return leftOut != 0 && row + 1 >= leftOut ? row + 2 : row + 1; }

const Cell& FrameWriter::cellAt(const ScreenModel& model, Position at) const {
    return model.cell(at.column + 1, modelRow(at.row));
}

Pen FrameWriter::penAt(const ScreenModel& model, Position at) const { return penFor(cellAt(model, at).attr); }

void FrameWriter::frame(const ScreenModel& model, std::string& out) {
    if (!paletteSet) {
        out += strings.setPalette;
        paletteSet = true;
    }
    if (clearFirst) {
        // The reset first: terminals that clear in the current background would keep the old one.
        out += strings.resetAttributes;
        out += strings.clear;
        pen = Pen{};
        cursor = strings.clear.empty() ? std::nullopt : std::optional<Position>(Position{0, 0});
        shown.invalidate();
        clearFirst = false;
    }
    // Another row left out moves every row below it: all are drawn again.
    if (int row = rowLeftOut(model); row != leftOut) {
        leftOut = row;
        shown.invalidate();
    }
    int cursorRow = terminalRow(model.row());
    bool wantCursor = model.cursorVisible() && cursorRow >= 0;
    // Hidden before the cells are written, so that it is never seen passing over them.
    if (!wantCursor && cursorShown != false) {
        out += strings.hideCursor;
        cursorShown = false;
    }
    collect(model);
    std::optional<Position> finalCursor;
    if (wantCursor) finalCursor = Position{cursorRow, model.column() - 1};
    orderSets();
    for (std::size_t i = 0; i < order.size(); ++i) writeSet(model, order[i], finalCursor, i + 1 == order.size(), out);
    if (finalCursor) {
        approach(model, *finalCursor, out);
        if (cursorShown != true) {
            out += strings.showCursor;
            cursorShown = true;
        }
    }
}

void FrameWriter::leave(std::string& out) {
    out += strings.resetAttributes;
    pen = Pen{};
    motion.append(out, cursor, Position{0, 0});
    cursor = Position{0, 0};
    if (cursorShown != true) out += strings.showCursor;
    cursorShown = true;
    if (paletteSet) out += strings.restorePalette;
    paletteSet = false;
}

void FrameWriter::notice(const std::vector<std::string>& lines, std::string& out) {
    out += strings.resetAttributes;
    out += strings.clear;
    pen = Pen{};
    cursor.reset();
    for (int row = 0; row < height && row < int(lines.size()); ++row) {
        // The last cell of a terminal that scrolls when it is written is left alone.
        int room = width - (row == height - 1 && strings.autoMargins && !strings.lateWrap ? 1 : 0);
        std::string text = lines[std::size_t(row)].substr(0, std::size_t(std::max(room, 0)));
        if (text.empty()) continue;
        motion.append(out, cursor, Position{row, 0});
        out += text;
        cursor.reset();
    }
    out += strings.hideCursor;
    cursorShown = false;
    clearFirst = true;
}

void FrameWriter::collect(const ScreenModel& model) {
    segments.clear();
    shown.update(model, [&](int x, int y, const Cell& cell) {
        int row = terminalRow(y), column = x - 1;
        if (row < 0) return;
        unsigned set = attributeSet(penFor(cell.attr));
        if (!segments.empty()) {
            Segment& last = segments.back();
            if (last.row == row && last.last + 1 == column && last.set == set) {
                last.last = column;
                return;
            }
        }
        segments.push_back({row, column, column, set, -1});
    });
    // Segments come in reading order: the row above is searched from where the last search ended.
    std::size_t rowAbove = 0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        Segment& s = segments[i];
        while (rowAbove < i && segments[rowAbove].row < s.row - 1) ++rowAbove;
        for (std::size_t j = rowAbove; j < i && segments[j].row == s.row - 1; ++j)
            if (segments[j].first == s.first && segments[j].last == s.last && segments[j].set == s.set) s.above = int(j);
    }
    written.assign(segments.size(), false);
}

void FrameWriter::orderSets() {
    order.clear();
    unsigned pending = 0;
    for (const Segment& s : segments) pending |= 1u << s.set;
    // After an unknown pen the first change resets it anyway.
    unsigned current = pen ? attributeSet(*pen) : 0;
    while (pending) {
        int best = -1;
        bool bestAdds = false;
        for (unsigned set = 0; set < 8; ++set) {
            if (!(pending & (1u << set))) continue;
            bool adds = (set & current) == current;
            if (best < 0 || (adds && !bestAdds) || (adds == bestAdds && attributeCount(set) < attributeCount(unsigned(best)))) {
                best = int(set);
                bestAdds = adds;
            }
        }
        order.push_back(unsigned(best));
        pending &= ~(1u << unsigned(best));
        current = unsigned(best);
    }
}

std::optional<std::size_t> FrameWriter::writeThroughCost(const ScreenModel& model, Position target) const {
    if (!cursor || !pen || cursor->row != target.row || cursor->column >= target.column ||
        target.column - cursor->column > longestWriteThrough)
        return std::nullopt;
    std::size_t bytes = 0;
    for (int column = cursor->column; column < target.column; ++column) {
        Position at{target.row, column};
        if (penAt(model, at) != *pen) return std::nullopt;
        bytes += glyphs()[cellAt(model, at).ch].length;
    }
    return bytes;
}

std::size_t FrameWriter::approachCost(const ScreenModel& model, Position target) {
    std::size_t move = motion.cost(cursor, target);
    if (auto through = writeThroughCost(model, target)) move = std::min(move, *through);
    return move;
}

void FrameWriter::approach(const ScreenModel& model, Position target, std::string& out) {
    auto through = writeThroughCost(model, target);
    if (through && *through <= motion.cost(cursor, target)) {
        for (int column = cursor->column; column < target.column; ++column)
            appendGlyph(out, cellAt(model, Position{target.row, column}).ch);
    } else {
        motion.append(out, cursor, target);
    }
    cursor = target;
}

void FrameWriter::writeSet(const ScreenModel& model, unsigned set, const std::optional<Position>& finalCursor,
                           bool lastSet, std::string& out) {
    members.clear();
    std::optional<std::size_t> reserved;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const Segment& s = segments[i];
        if (s.set != set) continue;
        if (lastSet && finalCursor && s.row == finalCursor->row && s.last + 1 == finalCursor->column)
            reserved = i;
        else
            members.push_back(i);
    }
    if (members.size() <= nearestFirstLimit) {
        for (std::size_t left = members.size(); left > 0; --left) {
            std::size_t best = 0, bestCost = 0;
            bool found = false;
            // A segment under one still to write waits for it, unless nothing else is left.
            for (bool waitForAbove : {true, false}) {
                for (std::size_t i : members) {
                    const Segment& s = segments[i];
                    if (written[i] || (waitForAbove && s.above >= 0 && !written[std::size_t(s.above)])) continue;
                    Position start{s.row, s.first};
                    std::size_t cost = approachCost(model, start) + penChangeCost(pen, penAt(model, start), strings);
                    if (!found || cost < bestCost) {
                        best = i;
                        bestCost = cost;
                        found = true;
                    }
                }
                if (found) break;
            }
            written[best] = true;
            writeSegment(model, segments[best], out);
        }
    } else {
        for (std::size_t i : members) writeSegment(model, segments[i], out);
    }
    if (reserved) writeSegment(model, segments[*reserved], out);
}

void FrameWriter::writeSegment(const ScreenModel& model, const Segment& segment, std::string& out) {
    approach(model, Position{segment.row, segment.first}, out);
    for (int column = segment.first; column <= segment.last; ++column)
        writeCell(cellAt(model, Position{segment.row, column}), Position{segment.row, column}, out);
}

void FrameWriter::writeCell(const Cell& cell, Position at, std::string& out) {
    changePen(out, pen, penFor(cell.attr), strings);
    bool lastColumn = at.column == width - 1;
    if (lastColumn && at.row == height - 1 && strings.autoMargins && !strings.lateWrap) {
        // The last cell of such a terminal scrolls the screen, unless its margins can be turned off.
        if (strings.marginsOff.empty() || strings.marginsOn.empty()) return;
        out += strings.marginsOff;
        appendGlyph(out, cell.ch);
        out += strings.marginsOn;
    } else {
        appendGlyph(out, cell.ch);
    }
    // Past the last column terminals differ on where the cursor is: the next move finds it afresh.
    if (lastColumn)
        cursor.reset();
    else
        cursor = Position{at.row, at.column + 1};
}

}  // namespace zu::terminal
