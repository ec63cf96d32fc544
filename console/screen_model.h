// The emulated PC text screen: 80 x 25 cells of (character, attribute), the cursor, the current
// attribute, the scrolling flag and the cursor shape. Pure memory; presenting it is the device's job.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace zu {

inline constexpr int screenColumns = 80;
inline constexpr int screenRows = 25;

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 7;
    bool operator==(const Cell&) const = default;
};

struct SavedRect {
    int x1 = 1, y1 = 1, x2 = 0, y2 = 0;
    std::vector<Cell> cells;
};

class ScreenModel {
public:
    ScreenModel();

    void moveTo(int x, int y);
    int column() const { return cursorX; }
    int row() const { return cursorY; }

    void setColour(int c);
    void setBackground(int b);
    std::uint8_t attribute() const { return attr; }
    void setAttribute(std::uint8_t a) { attr = a; }

    void clear();
    void write(std::uint8_t ch);
    void write(const char* text);

    void setScrolling(bool on) { scrolling = on; }
    bool scrollingOn() const { return scrolling; }
    void setCursorVisible(bool visible);
    bool cursorVisible() const { return cursorShown; }

    SavedRect save(int x1, int y1, int x2, int y2) const;
    void restore(const SavedRect& saved);

    const Cell& cell(int x, int y) const { return cells[index(x, y)]; }
    // The screenColumns cells of row y, left to right.
    const Cell* row(int y) const { return &cells[index(1, y)]; }
    // Grows on every change of a cell, the cursor or its shape, so a device presents only when needed.
    std::uint64_t generation() const { return changes; }

private:
    static std::size_t index(int x, int y) { return std::size_t(y - 1) * screenColumns + std::size_t(x - 1); }
    void scrollUp();

    std::array<Cell, screenColumns * screenRows> cells{};
    int cursorX = 1;
    int cursorY = 1;
    std::uint8_t attr = 7;
    bool scrolling = true;
    bool cursorShown = true;
    std::uint64_t changes = 0;
};

}  // namespace zu
