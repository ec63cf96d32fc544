// A small terminal for the frame writer's tests: it reads the sequences the test terminals' strings
// are made of (tests/support/test_terminals.h) and keeps each cell's glyph and pen, the cursor and
// how often the screen scrolled, so a test sees what a learner would see.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zu::script {

struct EmulatedPen {
    int foreground = -1;  // 0-15 as the SGR colours 30-37 and 90-97; -1 the terminal's own
    int background = -1;  // 0-15 as the SGR colours 40-47 and 100-107
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool operator==(const EmulatedPen&) const = default;
};

class TerminalEmulator {
public:
    TerminalEmulator(int rows, int columns, bool autoMargins, bool lateWrap);

    void feed(std::string_view bytes);

    // The first count cells (all: -1) of row y (zero-based) as UTF-8, and their pens as three
    // characters a cell (see penDump).
    std::string row(int y, int count = -1) const;
    std::string pens(int y, int count = -1) const;

    int cursorRow() const { return cursorY; }
    int cursorColumn() const { return cursorX; }
    bool cursorVisible() const { return cursorShown; }
    int scrolls() const { return scrolled; }
    // Sequences this terminal does not know, so a test can tell the writer sent none.
    const std::vector<std::string>& unknown() const { return unknownSequences; }

private:
    struct Cell {
        char32_t glyph = U' ';
        EmulatedPen pen;
    };
    void print(char32_t glyph);
    void lineFeed();
    void moveTo(int y, int x);
    void control(char c);
    void escape(char final);
    void csi(char final);
    void sgr();

    int rows, columns;
    bool autoMargins, lateWrap;
    std::vector<std::vector<Cell>> cells;
    int cursorY = 0, cursorX = 0;
    bool wrapPending = false;
    bool cursorShown = true;
    int scrolled = 0;
    EmulatedPen pen;

    enum class State { ground, escape, csi, charset } state = State::ground;
    std::string parameters;
    char32_t partial = 0;
    int partialLeft = 0;
    std::vector<std::string> unknownSequences;
};

// A pen as three characters: foreground and background as hex digits ('-' for the terminal's own),
// then the attributes as a digit, bold 1 + blink 2 + reverse 4.
std::string penDump(const EmulatedPen& pen);

// A code point in UTF-8.
std::string utf8(char32_t code);

}  // namespace zu::script
