// Positional arguments as typed; the mode word matched without regard to ASCII case.
#include "app/command_line.h"

#include <array>
#include <cctype>
#include <string_view>

namespace zu {
namespace {

struct ModeWord {
    std::string_view word;
    std::int16_t mode;
};
constexpr std::array<ModeWord, 4> modeWords{{{"color", 0}, {"mono", 1}, {"colornogame", 10}, {"mononogame", 11}}};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

CommandLine refused(std::string message) {
    CommandLine line;
    line.action = CommandLine::Action::refuse;
    line.message = std::move(message);
    return line;
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        line.action = CommandLine::Action::help;
        return line;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        line.action = CommandLine::Action::version;
        return line;
    }
    std::string* names[] = {&line.sampleFileName, &line.courseFileName, &line.keyTemplateFileName, &line.recordFileName};
    for (int i = 1; i < argc && i <= 4; ++i) {
        std::string_view name = argv[i];
        if (name.size() > maxNameLength)
            return refused("zu: argument " + std::to_string(i) + " is longer than 63 characters: " + std::string(name));
        *names[i - 1] = name;
        line.namesGiven = i;
    }
    if (argc >= 6) {
        std::string_view word = argv[5];
        if (word.size() > maxModeWordLength)
            return refused("zu: display mode " + std::string(word) + " is longer than 15 characters");
        bool matched = false;
        for (const ModeWord& m : modeWords)
            if (sameIgnoringCase(word, m.word)) {
                line.displayMode = m.mode;
                matched = true;
                break;
            }
        if (!matched)
            return refused("zu: unknown display mode " + std::string(word) +
                           " (use color, mono, colornogame or mononogame)");
    }
    return line;
}

const char* usageText() {
    return "usage: zu [sample-file [course-file [keyboard-template [record-file [mode]]]]]\n"
           "  defaults: zu.txt zucourse.txt uk.key zu.rec color\n"
           "  mode: color, mono, colornogame or mononogame (any case)\n"
           "  zu --help | -h    this text\n"
           "  zu --version      the version\n";
}

}  // namespace zu
