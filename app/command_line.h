// The command line: up to five positional arguments (sample file, course file, keyboard template,
// record file, display mode word), checked before the screen is touched.
#pragma once

#include <cstdint>
#include <string>

namespace zu {

inline constexpr std::size_t maxNameLength = 63;
inline constexpr std::size_t maxModeWordLength = 15;

struct CommandLine {
    enum class Action { run, help, version, refuse };
    Action action = Action::run;
    std::string sampleFileName = "zu.txt";
    std::string courseFileName = "zucourse.txt";
    std::string keyTemplateFileName = "uk.key";
    std::string recordFileName = "zu.rec";
    int namesGiven = 0;  // how many of the four names the command line gave, counted from the first
    std::int16_t displayMode = 0;
    std::string message;  // why the line was refused

    // Whether the name at `position` (1 sample, 2 course, 3 keyboard template, 4 record) was typed.
    bool named(int position) const { return namesGiven >= position; }
};

CommandLine parseCommandLine(int argc, const char* const* argv);
const char* usageText();

}  // namespace zu
