// The empty-file notice shared by the modes that read a line table.
#include "practice/empty_sample.h"

#include "console/console.h"

namespace zu {

void showEmptySampleNotice() {
    clearScreen();
    setColour(14);
    moveTo(4, 10);
    writeString("Sorry, the sample file may be empty.");
    readKeyPress();
}

}  // namespace zu
