// Drawing one finger bar upward from its base cell; cells off the screen are left out.
#include "keyboard/finger.h"

#include "console/console.h"
#include "keyboard/kept_state.h"

namespace zu {
Finger::Finger(std::int16_t x, std::int16_t y, std::int16_t length, std::int16_t colour)
    : x(x), y(y), length(length), colour(colour) {}

void Finger::draw(Console& console) const { drawIn(console, colour); }

void Finger::drawBlinking(Console& console) const { drawIn(console, colour + blinkBit); }

void Finger::drawIn(Console& console, int c) const {
    KeptAttribute attr(console);
    console.setColour(c);
    for (int k = 1; k <= length; ++k) {
        int row = y - (k - 1);
        if (!onScreen(x, row)) continue;
        console.moveTo(x, row);
        console.writeChar(barChar);
    }
}

}  // namespace zu
