// Start-up: background and invitation, the intro, one key, the main menu, a black screen.
#include "app/tutor.h"

#include <cstring>

#include "console/console.h"
#include "console/input.h"

namespace zu {
namespace {
void copyName(char (&field)[64], const char* name) {
    std::strncpy(field, name, sizeof field - 1);
    field[sizeof field - 1] = '\0';
}
}  // namespace

int backgroundFor(std::int16_t displayMode) { return displayMode % 2 == 0 ? 1 : 0; }
bool gameEnabled(std::int16_t displayMode) { return displayMode / 10 == 0; }

Tutor::Tutor(const char* sample, const char* course, const char* keyTemplate, const char* record,
                     std::int16_t mode)
    : displayMode(mode) {
    copyName(sampleFileName, sample);
    copyName(courseFileName, course);
    copyName(keyTemplateFileName, keyTemplate);
    copyName(recordFileName, record);
}

void Tutor::startUp() {
    setBackground(backgroundFor(displayMode));
    clearScreen();
    setColour(14 + 128);
    moveTo(25, 23);
    writeString("Press any key ...");
    try {
        introDemo();
    } catch (const KeyPressed&) {
    }
    getKey();
    mainMenu();
    setBackground(0);
    clearScreen();
}

}  // namespace zu
