// The application object: data-file names, display mode and practice time of one run, and the
// start-up sequence that leads through the intro to the main menu.
#pragma once

#include <cstdint>

namespace zu {

class KeyPressed {};

class Tutor {
public:
    Tutor(const char* sample, const char* course, const char* keyTemplate, const char* record,
              std::int16_t displayMode);

    void startUp();
    void introDemo();
    void mainMenu();

    char sampleFileName[64];
    char keyTemplateFileName[64];
    char courseFileName[64];
    char recordFileName[64];
    std::int16_t displayMode;
    std::uint32_t totalPracticeSeconds = 0;
    std::uint32_t runPracticeSeconds = 0;
};

// Background colour of a display mode: blue in the even modes, black in the odd ones.
int backgroundFor(std::int16_t displayMode);
bool gameEnabled(std::int16_t displayMode);

}  // namespace zu
