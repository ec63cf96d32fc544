// The empty-file notice shared by the modes that read a line table.
#include "practice/empty_sample.h"

#include "console/console.h"

namespace zu {

void showEmptySampleNotice(Console& console) {
    console.clearScreen();
    console.setColour(PcColour::yellow);
    console.moveTo(4, 10);
    console.writeString("Sorry, the sample file may be empty.");
    console.readKeyPress();
}

}  // namespace zu
