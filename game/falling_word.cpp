// Drawing a falling word at its place; the colour and cursor are left as the word leaves them.
#include "game/falling_word.h"

#include "console/console.h"

namespace zu {
namespace {
constexpr PcColour typedColour = PcColour::lightRed, untypedColour = PcColour::cyan;
}

void FallingWord::drawWord(Console& console) const {
    console.moveTo(column, row);
    for (int i = 0; i < length; ++i) {
        console.setColour(i <= typed ? typedColour : untypedColour);
        console.writeChar(text[i]);
    }
}

void FallingWord::eraseWord(Console& console) const {
    console.moveTo(column, row);
    for (int i = 0; i < length; ++i) console.writeChar(' ');
}

void FallingWord::moveDown(Console& console) {
    eraseWord(console);
    ++row;
    drawWord(console);
}

}  // namespace zu
