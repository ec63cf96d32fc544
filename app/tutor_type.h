// The application object: data-file names, display mode and practice time of one run, and the
// start-up sequence that leads through the intro to the main menu.
#pragma once

#include <cstdint>
#include <string>

namespace zu {

class keypressed {};

class tutorType {
public:
    tutorType(const char* sample, const char* course, const char* keyTemplate, const char* record,
              std::int16_t displayMode);

    void startUp();
    void introDemo();
    void mainMenu();

    std::string sampleFileName;
    std::string keyTemplateFileName;
    std::string courseFileName;
    std::string recordFileName;
    std::int16_t displayMode;
    std::uint32_t totalPracticeSeconds = 0;
    std::uint32_t runPracticeSeconds = 0;
};

// Background colour of a display mode: blue in the even modes, black in the odd ones.
int backgroundFor(std::int16_t displayMode);
bool gameEnabled(std::int16_t displayMode);

}  // namespace zu
