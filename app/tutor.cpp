// Start-up: background and invitation, the intro, one key, the main menu, a black screen.
#include "app/tutor.h"

#include "console/input.h"

namespace zu {

int backgroundFor(std::int16_t displayMode) { return displayMode % 2 == 0 ? 1 : 0; }
bool gameEnabled(std::int16_t displayMode) { return displayMode / 10 == 0; }

Tutor::Tutor(Console& console, TutorFiles files, std::int16_t displayMode)
    : console_(console), gameRun_(console), files_(std::move(files)), displayMode_(displayMode) {}

void Tutor::startUp() {
    Console& console = console_;
    console.setBackground(backgroundFor(displayMode_));
    console.clearScreen();
    console.setColour(14 + 128);
    console.moveTo(25, 23);
    console.writeString("Press any key ...");
    try {
        introDemo();
    } catch (const KeyPressed&) {
    }
    getKey(console);
    mainMenu();
    console.setBackground(0);
    console.clearScreen();
}

}  // namespace zu
