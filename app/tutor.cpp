// Start-up: background and invitation, the intro, one key, the main menu, a black screen.
#include "app/tutor.h"

#include "console/input.h"

namespace zu {

Tutor::Tutor(Console& console, TutorFiles files, DisplayMode displayMode)
    : console_(console), gameRun_(console), files_(std::move(files)), displayMode_(displayMode) {}

void Tutor::startUp() {
    Console& console = console_;
    console.setBackground(backgroundFor(displayMode_));
    console.clearScreen();
    console.setColour(colourCode(PcColour::yellow, true));
    console.moveTo(25, 23);
    console.writeString("Press any key ...");
    try {
        introDemo();
    } catch (const KeyPressed&) {
    }
    getKey(console);
    mainMenu();
    console.setBackground(PcColour::black);
    console.clearScreen();
}

}  // namespace zu
