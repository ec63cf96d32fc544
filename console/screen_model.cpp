// Cells, cursor and attribute of the text screen; nothing here knows about a terminal.
#include "console/screen_model.h"

#include <algorithm>

namespace zu {

ScreenModel::ScreenModel() { cells.fill(Cell{' ', 7}); }

void ScreenModel::moveTo(int x, int y) {
    // A position off the screen is ignored as a whole rather than clamped. This keeps the cursor
    // on a real cell, which write() relies on when it indexes cells.
    if (x < 1 || x > screenColumns || y < 1 || y > screenRows) return;
    cursorX = x;
    cursorY = y;
    ++changes;
}

// Replaces the colour and blink bits and keeps the background: 0x17 with colour 0x8E becomes 0x9E.
void ScreenModel::setColour(int c) { attr = std::uint8_t((attr & 0x70) | (c & 0x8F)); }

void ScreenModel::setBackground(int b) { attr = std::uint8_t((attr & 0x8F) | ((b & 7) << 4)); }

void ScreenModel::clear() {
    cells.fill(Cell{' ', attr});
    cursorX = 1;
    cursorY = 1;
    ++changes;
}

// The rows are copied front to back, which is sound for this overlap because the destination lies
// before the source. The freed bottom row takes the current attribute.
void ScreenModel::scrollUp() {
    std::copy(cells.begin() + screenColumns, cells.end(), cells.begin());
    std::fill(cells.end() - screenColumns, cells.end(), Cell{' ', attr});
}

void ScreenModel::write(std::uint8_t ch) {
    ++changes;
    if (ch == 8) {
        // Backspace only moves the cursor: the cell keeps its character, and column 1 does not
        // wrap to the row above.
        if (cursorX > 1) --cursorX;
        return;
    }
    cells[index(cursorX, cursorY)] = Cell{ch, attr};
    if (cursorX < screenColumns) {
        ++cursorX;
        return;
    }
    cursorX = 1;
    // With scrolling off, the cursor returns to the start of the same row, so further text
    // overwrites it.
    if (!scrolling) return;
    if (cursorY < screenRows)
        ++cursorY;
    else
        scrollUp();
}

void ScreenModel::write(const char* text) {
    for (; *text; ++text) write(std::uint8_t(*text));
}

void ScreenModel::setCursorVisible(bool visible) {
    cursorShown = visible;
    ++changes;
}

SavedRect ScreenModel::save(int x1, int y1, int x2, int y2) const {
    SavedRect saved;
    // The clamped corners are stored, so restore() walks the same cells in the same order.
    // Reversed corners save nothing.
    saved.x1 = std::clamp(x1, 1, screenColumns);
    saved.y1 = std::clamp(y1, 1, screenRows);
    saved.x2 = std::clamp(x2, 1, screenColumns);
    saved.y2 = std::clamp(y2, 1, screenRows);
    for (int y = saved.y1; y <= saved.y2; ++y)
        for (int x = saved.x1; x <= saved.x2; ++x) saved.cells.push_back(cell(x, y));
    return saved;
}

void ScreenModel::restore(const SavedRect& saved) {
    std::size_t i = 0;
    for (int y = saved.y1; y <= saved.y2; ++y)
        for (int x = saved.x1; x <= saved.x2 && i < saved.cells.size(); ++x) cells[index(x, y)] = saved.cells[i++];
    ++changes;
}

}  // namespace zu
