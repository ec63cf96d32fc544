// Turns the screen model into the bytes that bring the terminal up to date: only the cells that
// changed, grouped so that blinking and the other attributes a terminal can end only with a reset
// are switched as seldom as possible, joined by the cheapest cursor moves. On a terminal of exactly
// 24 rows one model row is left out: row 25 while it is blank, else row 2. Pure: terminal strings
// in, bytes out; sending them and reading the terminal description are the device's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "console/screen_model.h"
#include "console/shown_screen.h"
#include "console/terminal/cursor_motion.h"
#include "console/terminal/pen.h"
#include "console/terminal/terminal_colours.h"
#include "console/terminal/terminal_strings.h"

namespace zu::terminal {

class FrameWriter {
public:
    FrameWriter(TerminalStrings strings, ColourDepth depth, BlinkShown blink);
    FrameWriter(const FrameWriter&) = delete;
    FrameWriter& operator=(const FrameWriter&) = delete;

    // The terminal's size in cells. What it shows is forgotten.
    void resize(int height, int width);
    // Nothing is known of what the terminal shows, its pen or cursor: the next frame starts by
    // clearing it and draws every cell.
    void forget();

    // Appends the bytes that make the terminal show the model, cursor included; the first frame
    // sets the palette first.
    void frame(const ScreenModel& model, std::string& out);
    // Appends the bytes that leave the terminal as it was set up: the pen reset, the cursor shown
    // in the top-left corner, the terminal's own palette where another was set.
    void leave(std::string& out);
    // Appends the bytes that clear the terminal and show lines at its top left, cut to its size,
    // with the cursor hidden; the next frame draws the whole model afresh.
    void notice(const std::vector<std::string>& lines, std::string& out);

private:
    // Changed cells side by side in one row that need the same attribute set.
    struct Segment {
        int row;      // zero-based, on the terminal
        int first;    // zero-based columns, inclusive
        int last;
        unsigned set;
        // The segment of the same cells and set in the row above, written first so that a column
        // of segments is written downwards, where a terminal's step is cheapest: -1 when none.
        int above;
    };

    // The model row a frame leaves out (0: none) and where model rows go on the terminal (-1: left
    // out), zero-based on the terminal and one-based in the model.
    int rowLeftOut(const ScreenModel& model) const;
    int terminalRow(int modelRow) const;
    int modelRow(int terminalRow) const;
    const Cell& cellAt(const ScreenModel& model, Position at) const;

    void collect(const ScreenModel& model);
    // Fills order with the attribute sets the changed cells need, in the order they are written.
    void orderSets();
    void writeSet(const ScreenModel& model, unsigned set, const std::optional<Position>& finalCursor, bool lastSet,
                  std::string& out);
    // Bytes of writing the cells from the cursor up to target again, which takes the cursor there
    // when they are on its row and need the pen already set; empty when they cannot be written so.
    std::optional<std::size_t> writeThroughCost(const ScreenModel& model, Position target) const;
    // The cheaper of a cursor move and writing through, as bytes and as sent.
    std::size_t approachCost(const ScreenModel& model, Position target);
    void approach(const ScreenModel& model, Position target, std::string& out);
    void writeSegment(const ScreenModel& model, const Segment& segment, std::string& out);
    void writeCell(const Cell& cell, Position at, std::string& out);
    Pen penAt(const ScreenModel& model, Position at) const;
    Pen penFor(std::uint8_t attr) const { return penOf(depth, blink, attr); }

    TerminalStrings strings;
    ColourDepth depth;
    BlinkShown blink;
    CursorMotion motion;
    ShownScreen shown;
    int height = screenRows;  // the terminal's rows and columns
    int width = screenColumns;

    bool clearFirst = true;
    bool paletteSet = false;
    int leftOut = 0;
    KnownPen pen;
    std::optional<Position> cursor;
    std::optional<bool> cursorShown;

    // Kept from frame to frame, so that a frame allocates nothing once the first ones are done.
    std::vector<Segment> segments;
    std::vector<bool> written;
    std::vector<std::size_t> members;
    std::vector<unsigned> order;
};

}  // namespace zu::terminal
