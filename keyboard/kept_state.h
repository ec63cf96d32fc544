// Scope guards that put the cursor and the text attribute back as they were, so the keyboard and the
// hands can draw between a caller's own writes; and the test for a cell they may draw in.
#pragma once

#include <cstdint>

#include "console/console.h"

namespace zu {

class KeptCursor {
public:
    explicit KeptCursor(Console& console) : console(console), x(console.cursorColumn()), y(console.cursorRow()) {}
    ~KeptCursor() { console.moveTo(x, y); }
    KeptCursor(const KeptCursor&) = delete;
    KeptCursor& operator=(const KeptCursor&) = delete;

private:
    Console& console;
    int x;
    int y;
};

class KeptAttribute {
public:
    explicit KeptAttribute(Console& console) : console(console), attr(console.attribute()) {}
    ~KeptAttribute() { console.setAttribute(attr); }
    KeptAttribute(const KeptAttribute&) = delete;
    KeptAttribute& operator=(const KeptAttribute&) = delete;

private:
    Console& console;
    std::uint8_t attr;
};

// A cell the cursor can be moved to; moving anywhere else is ignored and the write would land at
// the old cursor instead.
inline bool onScreen(int x, int y) { return x >= 1 && x <= screenColumns && y >= 1 && y <= screenRows; }

}  // namespace zu
