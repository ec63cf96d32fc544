// Drawing a falling word at its place; the colour and cursor are left as the word leaves them.
#include "game/falling_word.h"

#include "console/console.h"

namespace zu {
namespace {
constexpr int typedColour = 12, untypedColour = 3;
}

void FallingWord::drawWord() const {
    moveTo(column, row);
    for (int i = 0; i < length; ++i) {
        setColour(i <= typed ? typedColour : untypedColour);
        writeChar(text[i]);
    }
}

void FallingWord::eraseWord() const {
    moveTo(column, row);
    for (int i = 0; i < length; ++i) writeChar(' ');
}

void FallingWord::moveDown() {
    eraseWord();
    ++row;
    drawWord();
}

}  // namespace zu
