// Small drawing operations every screen uses, on top of the console; key reading is in input.h.
#pragma once

#include <cstdint>

namespace zu {

class Console;

void drawBox(Console& console, int x1, int y1, int x2, int y2);
void clearToRowEnd(Console& console, int x, int y);
void showMessageAt(Console& console, int x, int y, const char* text, int n);
void printNumber(Console& console, std::int32_t n);
void echoWrongKey(Console& console, int ch);
// A typed key in white when it is the expected character, else as a wrong key; true when right.
bool echoTypedKey(Console& console, int key, int expected);
// Backspace, blank, backspace: the last echoed cell disappears and the cursor steps back.
void eraseLastCell(Console& console);

}  // namespace zu
