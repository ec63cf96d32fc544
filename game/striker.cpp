// Drawing a falling word at its place; the colour and cursor are left as the word leaves them.
#include "game/striker.h"

#include "console/console.h"

namespace zu {
namespace {
constexpr int typedColour = 12, untypedColour = 3;
}

void strikerType::drawWord() const {
    moveTo(column, row);
    for (int i = 0; i < length; ++i) {
        setColour(i <= typed ? typedColour : untypedColour);
        writeChar(text[i]);
    }
}

void strikerType::eraseWord() const {
    moveTo(column, row);
    for (int i = 0; i < length; ++i) writeChar(' ');
}

void strikerType::moveDown() {
    eraseWord();
    ++row;
    drawWord();
}

}  // namespace zu
