// Frames, blanked rows, messages, numbers and the wrong-key echo.
#include "console/draw.h"

#include <cstdio>

#include "console/console.h"

namespace zu {
namespace {
constexpr int cornerTopLeft = 201, cornerTopRight = 187, cornerBottomLeft = 200, cornerBottomRight = 188;
constexpr int lineHorizontal = 205, lineVertical = 186;
constexpr std::uint8_t wrongKeyAttr = 112;
char numberBuffer[12];

void horizontalEdge(int x1, int x2, int y, int left, int right) {
    moveTo(x1, y);
    writeChar(left);
    for (int i = 0; i < x2 - x1 - 1; ++i) writeChar(lineHorizontal);
    writeChar(right);
}
}  // namespace

void drawBox(int x1, int y1, int x2, int y2) {
    int x = cursorColumn(), y = cursorRow();
    horizontalEdge(x1, x2, y1, cornerTopLeft, cornerTopRight);
    for (int i = 1; i <= y2 - y1 - 1; ++i) {
        moveTo(x2, y1 + i);
        writeChar(lineVertical);
    }
    horizontalEdge(x1, x2, y2, cornerBottomLeft, cornerBottomRight);
    for (int i = 1; i <= y2 - y1 - 1; ++i) {
        moveTo(x1, y1 + i);
        writeChar(lineVertical);
    }
    moveTo(x, y);
}

void clearToRowEnd(int x, int y) {
    moveTo(x, y);
    for (int i = 0; i < 80 - x; ++i) writeChar(' ');
}

void showMessageAt(int x, int y, const char* text, int n) {
    int cx = cursorColumn(), cy = cursorRow();
    moveTo(x, y);
    for (int i = 0; i < n; ++i) writeChar(' ');
    moveTo(x, y);
    writeString(text);
    moveTo(cx, cy);
}

void printNumber(std::int32_t n) {
    std::snprintf(numberBuffer, sizeof numberBuffer, "%ld", long(n));
    writeString(numberBuffer);
}

void echoWrongKey(int ch) {
    std::uint8_t saved = attribute();
    setAttribute(wrongKeyAttr);
    writeChar(ch & 0xFF);
    setAttribute(saved);
}

std::int16_t echoTypedKey(int key, int expected) {
    if (key != expected) {
        echoWrongKey(key);
        return 0;
    }
    setColour(15);
    writeChar(key);
    return 1;
}

void eraseLastCell() {
    writeChar(8);
    writeChar(' ');
    writeChar(8);
}

char* copyString(char* dst, const char* src) {
    char* out = dst;
    while ((*out++ = *src++) != '\0') {
    }
    return dst;
}

}  // namespace zu
