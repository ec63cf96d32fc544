// Start-up: background and invitation, the intro, one key, the main menu, a black screen.
#include "app/tutor_type.h"

#include "console/console.h"
#include "console/input.h"

namespace zu {

int backgroundFor(std::int16_t displayMode) { return displayMode % 2 == 0 ? 1 : 0; }
// Integer division makes this true for one-digit modes only: 9 / 10 is 0, but 12 / 10 is 1.
bool gameEnabled(std::int16_t displayMode) { return displayMode / 10 == 0; }

// The course comes before the key template here, the other way round from the members. The names
// are copied into strings, so none may be null.
tutorType::tutorType(const char* sample, const char* course, const char* keyTemplate, const char* record,
                     std::int16_t mode)
    : sampleFileName(sample), keyTemplateFileName(keyTemplate), courseFileName(course), recordFileName(record),
      displayMode(mode) {}

void tutorType::startUp() {
    setBackground(backgroundFor(displayMode));
    clearScreen();
    setColour(14 + 128);
    moveTo(25, 23);
    writeString("Press any key ...");
    // A keypressed thrown out of the intro only cuts it short; both ways lead on to getKey and the
    // menu.
    try {
        introDemo();
    } catch (const keypressed&) {
    }
    getKey();
    mainMenu();
    setBackground(0);
    clearScreen();
}

}  // namespace zu
