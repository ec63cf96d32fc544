// Frames, blanked rows, messages, numbers and the wrong-key echo.
#include "console/draw.h"

#include <cstdio>

#include "console/console.h"

namespace zu {
namespace {
// Byte values for writeChar, which narrows its argument to std::uint8_t.
constexpr int cornerTopLeft = 201, cornerTopRight = 187, cornerBottomLeft = 200, cornerBottomRight = 188;
constexpr int lineHorizontal = 205, lineVertical = 186;
constexpr std::uint8_t wrongKeyAttr = attributeOf(PcColour::black, PcColour::lightGrey);

// Covers x1 to x2 inclusive: for 10 and 14, a corner, three line cells and a corner.
void horizontalEdge(Console& console, int x1, int x2, int y, int left, int right) {
    console.moveTo(x1, y);
    console.writeChar(left);
    for (int i = 0; i < x2 - x1 - 1; ++i) console.writeChar(lineHorizontal);
    console.writeChar(right);
}
}  // namespace

// Draws in the current attribute and leaves the inside untouched. The sides skip the corner rows:
// y1 = 2 and y2 = 5 give sides on rows 3 and 4.
void drawBox(Console& console, int x1, int y1, int x2, int y2) {
    int x = console.cursorColumn(), y = console.cursorRow();
    horizontalEdge(console, x1, x2, y1, cornerTopLeft, cornerTopRight);
    for (int i = 1; i <= y2 - y1 - 1; ++i) {
        console.moveTo(x2, y1 + i);
        console.writeChar(lineVertical);
    }
    horizontalEdge(console, x1, x2, y2, cornerBottomLeft, cornerBottomRight);
    for (int i = 1; i <= y2 - y1 - 1; ++i) {
        console.moveTo(x1, y1 + i);
        console.writeChar(lineVertical);
    }
    console.moveTo(x, y);
}

// Blanks through column 79, so x = 70 writes ten spaces. The cursor is not put back.
void clearToRowEnd(Console& console, int x, int y) {
    console.moveTo(x, y);
    for (int i = 0; i < 80 - x; ++i) console.writeChar(' ');
}

// The n blanks wipe an earlier message first; text longer than n is not cut.
void showMessageAt(Console& console, int x, int y, const char* text, int n) {
    int cx = console.cursorColumn(), cy = console.cursorRow();
    console.moveTo(x, y);
    for (int i = 0; i < n; ++i) console.writeChar(' ');
    console.moveTo(x, y);
    console.writeString(text);
    console.moveTo(cx, cy);
}

void printNumber(Console& console, std::int32_t n) {
    // Fits the longest value, -2147483648: 11 characters and the terminating null.
    char digits[12];
    std::snprintf(digits, sizeof digits, "%ld", long(n));
    console.writeString(digits);
}

void echoWrongKey(Console& console, int ch) {
    // Saved so that text written afterwards keeps its own colours.
    std::uint8_t saved = console.attribute();
    console.setAttribute(wrongKeyAttr);
    console.writeChar(ch & 0xFF);
    console.setAttribute(saved);
}

bool echoTypedKey(Console& console, int key, int expected) {
    if (key != expected) {
        echoWrongKey(console, key);
        return false;
    }
    // Unlike the wrong-key path, this leaves the colour changed for the caller.
    console.setColour(PcColour::white);
    console.writeChar(key);
    return true;
}

void eraseLastCell(Console& console) {
    // Writing the blank advances the cursor, hence a second backspace to return to the erased
    // cell.
    console.writeChar(8);
    console.writeChar(' ');
    console.writeChar(8);
}

}  // namespace zu
