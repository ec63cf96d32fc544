// Options through getopt_long, so that refusals read as every GNU program's; one table holds each
// option's names, its help line and whether this build has its feature. Positional arguments are
// taken as typed; the mode word is matched without regard to ASCII case.
#include "app/command_line.h"

#include <getopt.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <string_view>
#include <vector>

#include "keyboard/system_keymap.h"

namespace zu {
namespace {

// Turns the argument vector into a CommandLine and writes the help text, both driven by the one
// options table. parseCommandLine builds getopt_long's lists from the table, maps each returned
// value back to an Id and has take() store it; positional words then fill the places no option
// filled. A refusal, help or version ends the parse early, and the line's action says which.
// Options whose feature is not built in still parse; unavailableOption finds them on the finished
// line. The first four enumerators must stay in this order, because take() turns their numbers
// into positions.
enum class Id { sample, course, keyboard, record, mode, history, noHistory, stats, json, drill, target, guide,
                listLayouts, palette, noBlink, help, version };

// A new option needs an enumerator, a row here and a case in take(). If its feature can be absent
// from a build it also needs a case in isGiven(), whose default answers false and would keep
// unavailableOption from reporting it.
struct OptionInfo {
    Id id;
    const char* name;
    char shortName;        // 0 when none
    const char* argument;  // shown in the help; nullptr when the option takes none
    const char* help;
    bool available;        // false: known and checked, but its feature is not in this build
};

// Not constexpr: whether this build reads the system's keymaps is the keymap reader's to say.
const OptionInfo options[] = {
    {Id::sample, "sample", 's', "FILE", "the sample text for Sentence and Text Practice (zu.txt)", true},
    {Id::course, "course", 'c', "FILE", "the course (zucourse.txt)", true},
    {Id::keyboard, "keyboard", 'k', "NAME", "the keyboard: uk, us, a template file, or a layout (uk)", true},
    {Id::record, "record", 'r', "FILE", "where the course place and practice time are kept", true},
    {Id::mode, "mode", 'm', "WORD", "color, mono, colornogame or mononogame (color)", true},
    {Id::history, "history", 0, "FILE", "the practice history database", true},
    {Id::noHistory, "no-history", 0, nullptr, "keep no practice history", true},
    {Id::stats, "stats", 0, nullptr, "print the practice statistics and exit", true},
    {Id::json, "json", 0, nullptr, "with --stats: print them as one JSON object", true},
    {Id::drill, "drill", 0, nullptr, "start the adaptive drill of the weakest keys", true},
    {Id::target, "target", 0, "N", "the drill's target speed in keys per minute (175)", true},
    {Id::guide, "guide", 0, "WHEN", "the drill's guidance: always, fade or never (fade)", true},
    {Id::listLayouts, "list-layouts", 0, nullptr, "print the system's keyboard layouts and exit",
     systemKeymapsBuiltIn()},
    {Id::palette, "palette", 0, "WHICH", "pc: the PC's own colours; terminal: the terminal's (pc)", true},
    {Id::noBlink, "no-blink", 0, nullptr, "show blinking text on a bright background instead", true},
    {Id::help, "help", 'h', nullptr, "print this help and exit", true},
    {Id::version, "version", 0, nullptr, "print the version and exit", true},
};

// Options without a short letter are numbered from here, above every character code, so they
// cannot collide with a letter or with getopt's '?'. For example history, enumerator 5, becomes
// 261.
constexpr int firstLongValue = 256;

// The accepted words are also spelled out by hand in the help row for --mode and in setMode's
// refusal, so a change here has to be made there too.
struct ModeWord {
    std::string_view word;
    DisplayMode mode;
};
constexpr ModeWord modeWords[] = {{"color", DisplayMode::colour},
                                  {"mono", DisplayMode::mono},
                                  {"colornogame", DisplayMode::colourNoGame},
                                  {"mononogame", DisplayMode::monoNoGame}};

// The length test comes first, so the loop may index b by a's length and a mere prefix does not
// match: "mono" is not taken for "mononogame".
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because tolower is undefined for negative values, which a plain char holds
    // for non-ASCII bytes where char is signed.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// The match is exact, case included, unlike the mode word: "Fade" gives nothing. Callers store the
// empty result and then refuse the line because of it.
template <class Choice, std::size_t N>
std::optional<Choice> oneOf(std::string_view word, const std::pair<std::string_view, Choice> (&choices)[N]) {
    for (const auto& [name, choice] : choices)
        if (word == name) return choice;
    return std::nullopt;
}

constexpr std::pair<std::string_view, coach::Guide> guidanceWords[] = {
    {"always", coach::Guide::always}, {"fade", coach::Guide::fade}, {"never", coach::Guide::never}};
constexpr std::pair<std::string_view, Palette> paletteWords[] = {{"pc", Palette::pc}, {"terminal", Palette::terminal}};

// Accepts digits only, so "+5", " 5" and "1.5" give nothing. "175" builds up as 1, 17, 175.
std::optional<int> wholeNumberAboveZero(std::string_view text) {
    // Nine digits at most keeps the sum below within a 32-bit int, 999999999 being the largest.
    // Leading zeros count towards the nine.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // Catches "0" and also "000", which pass the digit test.
    if (value == 0) return std::nullopt;
    return value;
}

// An empty message means the reason is already on standard error, written by getopt. Whatever was
// stored in the line before the refusal stays there.
void refuse(CommandLine& line, std::string message = {}) {
    line.action = CommandLine::Action::refuse;
    line.message = std::move(message);
}

// For --target 0 this gives: zu: invalid argument '0' for '--target' (use a whole number above 0).
std::string invalidArgument(std::string_view value, std::string_view option, std::string_view valid) {
    return "zu: invalid argument '" + std::string(value) + "' for '--" + std::string(option) + "' (" +
           std::string(valid) + ")";
}

// Serves both --mode and the fifth positional word. On an unknown word the line is refused and
// displayMode keeps its former value.
bool setMode(CommandLine& line, std::string_view word) {
    for (const ModeWord& m : modeWords)
        if (sameIgnoringCase(word, m.word)) {
            line.displayMode = m.mode;
            return true;
        }
    refuse(line, "zu: unknown display mode " + std::string(word) + " (use color, mono, colornogame or mononogame)");
    return false;
}

// Position runs from 1 to 4 in the order of the positional arguments; anything else would index
// outside the array, so the mode word, position 5, must be handled before calling this. The
// pointer leads into the line itself.
std::string* nameAt(CommandLine& line, int position) {
    std::string* names[] = {&line.sampleFileName, &line.courseFileName, &line.keyboardName, &line.recordFileName};
    return names[position - 1];
}

// One option and its argument into the line; false when the line is refused or finished.
bool take(CommandLine& line, Id id, const char* argument, std::array<bool, 5>& optionGave) {
    // The cases that read argument belong to rows with an argument in the table; getopt_long
    // reports an error itself when a required one is absent, so it is not null there. An option
    // given twice keeps the later value.
    switch (id) {
        case Id::sample:
        case Id::course:
        case Id::keyboard:
        case Id::record: {
            // The enumerator's number plus one is the position: keyboard is 2, so it fills
            // position 3 and marks index 2 in both arrays.
            int position = int(id) + 1;
            *nameAt(line, position) = argument;
            line.given[std::size_t(position - 1)] = true;
            // Unlike given, which positional words set as well, optionGave records options alone;
            // the positional loop uses it to know which places to skip.
            optionGave[std::size_t(position - 1)] = true;
            return true;
        }
        // The mode has a fifth flag here but none in given, which covers only the four names.
        case Id::mode: optionGave[4] = true; return setMode(line, argument);
        case Id::history: line.historyFile = argument; return true;
        case Id::noHistory: line.noHistory = true; return true;
        case Id::stats: line.stats = true; return true;
        case Id::json: line.json = true; return true;
        case Id::drill: line.drill = true; return true;
        case Id::target:
            // The optional is assigned before it is checked: an unusable value leaves it empty,
            // and that emptiness decides both the refusal and the return value. Guide and palette
            // work the same way.
            line.targetKeysPerMinute = wholeNumberAboveZero(argument);
            if (!line.targetKeysPerMinute) refuse(line, invalidArgument(argument, "target", "use a whole number above 0"));
            return bool(line.targetKeysPerMinute);
        case Id::guide:
            line.guidance = oneOf(argument, guidanceWords);
            if (!line.guidance) refuse(line, invalidArgument(argument, "guide", "use always, fade or never"));
            return bool(line.guidance);
        case Id::listLayouts: line.listLayouts = true; return true;
        case Id::palette:
            line.palette = oneOf(argument, paletteWords);
            if (!line.palette) refuse(line, invalidArgument(argument, "palette", "use pc or terminal"));
            return bool(line.palette);
        case Id::noBlink: line.noBlink = true; return true;
        // Returning false stops the scan at once, so later options are not looked at and the
        // --json check is not reached.
        case Id::help: line.action = CommandLine::Action::help; return false;
        case Id::version: line.action = CommandLine::Action::version; return false;
    }
    return false;
}

// The default covers the four names, the mode, help and version, whose rows are marked available
// in every build.
bool isGiven(const CommandLine& line, Id id) {
    switch (id) {
        case Id::history: return line.historyFile.has_value();
        case Id::noHistory: return line.noHistory;
        case Id::stats: return line.stats;
        case Id::json: return line.json;
        case Id::drill: return line.drill;
        case Id::target: return line.targetKeysPerMinute.has_value();
        case Id::guide: return line.guidance.has_value();
        case Id::listLayouts: return line.listLayouts;
        case Id::palette: return line.palette.has_value();
        case Id::noBlink: return line.noBlink;
        default: return false;
    }
}

// Words (each with its leading space) after `column` characters of a first line, broken before a
// word that would pass `width`; later lines are indented by two.
std::string wrapped(const std::string& words, std::size_t column, std::size_t width) {
    std::string out;
    std::size_t start = 0;
    while (start < words.size()) {
        // Searching from start + 1 steps over the word's own leading space and finds the next one.
        std::size_t end = words.find(' ', start + 1);
        if (end == std::string::npos) end = words.size();
        // The extra 1 keeps a column free for the full stop helpText puts after the last word.
        // With the 34-character heading, " --list-layouts" ends at column 49 and needs 50, so it
        // stays on the first line.
        if (column + (end - start) + 1 > width) {
            // The space written here and the word's own leading space make the indent of two;
            // column restarts at 1 for the first of them.
            out += "\n ";
            column = 1;
        }
        out += words.substr(start, end - start);
        column += end - start;
        start = end;
    }
    return out;
}

}  // namespace

// Options are all taken first, then the check that depends on two of them, then the positional
// words. The caller must look at action before using the rest, since an early return leaves the
// line partly filled.
CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    std::vector<option> longOptions;
    std::string shortOptions;
    for (const OptionInfo& o : options) {
        // The loop below decodes with this same expression, so the two must change together.
        int value = o.shortName ? o.shortName : firstLongValue + int(o.id);
        longOptions.push_back({o.name, o.argument ? required_argument : no_argument, nullptr, value});
        // A colon after a letter tells getopt that it takes an argument; the present table yields
        // "s:c:k:r:m:h".
        if (o.shortName) shortOptions += std::string(1, o.shortName) + (o.argument ? ":" : "");
    }
    // getopt_long has no count for this list and stops at the all-zero entry.
    longOptions.push_back({nullptr, 0, nullptr, 0});

    // getopt reorders the pointers it is given and names the program by the first: "zu", as the
    // refusal's second line does, whatever path started it.
    std::vector<char*> args;
    args.push_back(const_cast<char*>("zu"));
    // Only pointers are copied, so getopt's reordering leaves the caller's array as it was.
    for (int i = 1; i < argc; ++i) args.push_back(const_cast<char*>(argv[i]));
    // The closing null mirrors a real argv; it is not an argument, hence size() - 1 wherever the
    // count is needed.
    args.push_back(nullptr);

    std::array<bool, 5> optionGave{};
    optind = 0;  // a fresh scan, whatever an earlier one left behind
    // Lets getopt print its own complaint, which is why the refusal below carries no message.
    opterr = 1;
    for (;;) {
        int value = getopt_long(int(args.size() - 1), args.data(), shortOptions.c_str(), longOptions.data(), nullptr);
        if (value == -1) break;
        if (value == '?' || value == ':') {
            refuse(line);
            return line;
        }
        // The starting value is only a filler: each value getopt returns here came from a row of
        // the table, so the loop replaces it.
        Id id = Id::help;
        for (const OptionInfo& o : options)
            if (value == (o.shortName ? o.shortName : firstLongValue + int(o.id))) id = o.id;
        if (!take(line, id, optarg, optionGave)) return line;
    }
    // Tested after the whole scan so that the order of the two options does not matter.
    if (line.json && !line.stats) {
        refuse(line, "zu: --json is only used with --stats");
        return line;
    }

    // getopt has moved the non-option words to the end, starting at optind. Word and position
    // advance together, so a word whose place an option filled is passed over, not shifted: in "-s
    // a.txt b.txt c.txt", b.txt is skipped and c.txt becomes the course. Words after the fifth are
    // not read.
    for (int i = optind, position = 1; i < int(args.size() - 1) && position <= 5; ++i, ++position) {
        if (optionGave[std::size_t(position - 1)]) continue;
        if (position == 5) {
            if (!setMode(line, args[std::size_t(i)])) return line;
            continue;
        }
        *nameAt(line, position) = args[std::size_t(i)];
        line.given[std::size_t(position - 1)] = true;
    }
    return line;
}

// The first is by the table's order, not the order typed.
std::optional<std::string> unavailableOption(const CommandLine& line) {
    for (const OptionInfo& o : options)
        if (!o.available && isGiven(line, o.id)) return "--" + std::string(o.name);
    return std::nullopt;
}

// The comparison is with the text "0" alone, so "00" or "no" turns blinking off as well.
bool blinkOffAsked(const CommandLine& line, const char* noBlinkVariable) {
    if (line.noBlink) return true;
    return noBlinkVariable && *noBlinkVariable && std::string_view(noBlinkVariable) != "0";
}

std::string helpText() {
    std::string text =
        "Usage: zu [OPTION]... [SAMPLE [COURSE [KEYBOARD [RECORD [MODE]]]]]\n"
        "A touch-typing tutor for the terminal, in a window of at least 80 x 24.\n\n";
    std::string missing;
    for (const OptionInfo& o : options) {
        // Both forms put the "--" in the seventh column, so long names line up whether or not
        // there is a short letter.
        std::string names = o.shortName ? std::string("  -") + o.shortName + ", --" + o.name : std::string("      --") + o.name;
        if (o.argument) names += std::string(" ") + o.argument;
        // Pads the names to 24 columns, or leaves two spaces after longer ones. "  -s, --sample
        // FILE" is 19 characters and gets five spaces.
        names.resize(std::max<std::size_t>(names.size() + 2, 24), ' ');
        text += names + o.help + "\n";
        // Each name keeps a leading space and the comma sticks to the name before it, the form
        // wrapped() needs to break between names.
        if (!o.available) missing += std::string(missing.empty() ? "" : ",") + " --" + o.name;
    }
    text +=
        "\n"
        "The positional arguments fill the same places in this order; an option\n"
        "overrides the place it names. '--' ends the options: a name that begins\n"
        "with '-' goes after it.\n"
        "A keyboard NAME without '/' and not ending in .key is NAME.key from the\n"
        "current folder, else from zu's data folder, as the sample, course and game\n"
        "text are found; else a layout of the system's keymap, as de or us(dvorak).\n"
        "Without a record argument the record is zu.rec in the current folder when it\n"
        "is there or a data file was found there by its default name, else\n"
        "$XDG_STATE_HOME/zu/zu.rec (~/.local/state/zu/zu.rec).\n"
        "ZU_NO_BLINK set to anything but nothing or 0 does as --no-blink; so does a\n"
        "terminal whose description has no blink.\n";
    const std::string leftOut = "Known, but left out of this build:";
    if (!missing.empty()) text += "\n" + leftOut + wrapped(missing, leftOut.size(), 80) + ".\n";
    return text;
}

}  // namespace zu
