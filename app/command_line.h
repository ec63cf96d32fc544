// The command line: GNU-style options, then up to five positional arguments (sample file, course
// file, keyboard, record file, display mode word), all checked before the screen is touched.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/display_mode.h"

#include "coach/guidance.h"

namespace zu {

enum class Palette { pc, terminal };

struct CommandLine {
    enum class Action { run, help, version, refuse };
    Action action = Action::run;

    std::string sampleFileName = "zu.txt";
    std::string courseFileName = "zucourse.txt";
    std::string keyboardName = "uk.key";
    std::string recordFileName = "zu.rec";
    DisplayMode displayMode = DisplayMode::colour;

    std::optional<std::string> historyFile;
    bool noHistory = false;
    bool stats = false;
    bool json = false;
    bool drill = false;
    std::optional<int> targetKeysPerMinute;
    std::optional<coach::Guide> guidance;
    bool listLayouts = false;
    std::optional<Palette> palette;
    bool noBlink = false;

    // Our own reason for a refusal; getopt writes its own to standard error itself.
    std::string message;

    // Whether the name at `position` (1 sample, 2 course, 3 keyboard, 4 record) was given, by its
    // place or by its option.
    bool named(int position) const { return given[std::size_t(position - 1)]; }
    std::array<bool, 4> given{};
};

CommandLine parseCommandLine(int argc, const char* const* argv);

// The long name of the first option on the line whose feature this build does not have, or
// nothing.
std::optional<std::string> unavailableOption(const CommandLine& line);

// Whether blinking is to show steady: asked on the line, or by ZU_NO_BLINK (given here, nullptr when
// unset) holding anything but nothing or "0".
bool blinkOffAsked(const CommandLine& line, const char* noBlinkVariable);

std::string helpText();

inline constexpr const char* tryHelpLine = "Try 'zu --help' for more information.";

}  // namespace zu
