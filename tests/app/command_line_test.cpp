// The command line: the five positional arguments, the options that override them, '--', the
// refusals (getopt's own lines and ours), help and version wherever they stand, the options whose
// features are not in this build, and a help text and manual page that name every option.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "keyboard/system_keymap.h"

namespace zu {
namespace {

// Takes args by value, so putting the program name in front as argv[0] leaves the shared case
// tables untouched. The name carries a folder path, while the error lines expected below begin
// with a plain "zu:".
CommandLine parse(std::vector<const char*> args) {
    args.insert(args.begin(), "/usr/games/../bin/zu");
    return parseCommandLine(int(args.size()), args.data());
}

// Lives as long as the program, so the c_str() pointers that a row of the table keeps stay valid
// while the tests run.
const std::string longName(300, 'n');

// args leaves out the program name, which parse adds. The fields after it are what the parsed line
// must hold once defaults have filled the places that were not given.
struct LineCase {
    // Becomes part of the test's name, for which GoogleTest needs unique text of letters, digits
    // or underscores, so no spaces or dashes here or in the other case tables.
    const char* name;
    std::vector<const char*> args;
    std::string sample;
    std::string course;
    std::string keyboard;
    std::string record;
    DisplayMode mode;
    std::string given;  // one digit a name, sample to record: 1 when the line gave it
};

// Asks named() about places 1 to 4; the mode is the fifth and has no digit. With "-sa.txt -kus"
// places 1 and 3 were given, which makes "1010".
std::string givenOf(const CommandLine& line) {
    std::string given;
    for (int position = 1; position <= 4; ++position) given += line.named(position) ? '1' : '0';
    return given;
}

class CommandLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineTest, FillsNamesAndMode) {
    const LineCase& c = GetParam();
    // The capture has to begin before the parse, because getopt writes its complaints while it
    // reads the arguments.
    testing::internal::CaptureStderr();
    CommandLine line = parse(c.args);
    // An accepted line must be silent as well as correct.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(line.action, CommandLine::Action::run);
    EXPECT_EQ(line.sampleFileName, c.sample);
    EXPECT_EQ(line.courseFileName, c.course);
    EXPECT_EQ(line.keyboardName, c.keyboard);
    EXPECT_EQ(line.recordFileName, c.record);
    EXPECT_EQ(line.displayMode, c.mode);
    // The names alone cannot show this: "zu.txt" typed by the learner and "zu.txt" filled in as
    // the default are equal strings, and only the digits differ.
    EXPECT_EQ(givenOf(line), c.given);
}

// An option replaces the name in its own place without shifting the others: in "a b c -c opt.txt"
// b is dropped, opt.txt becomes the course and c is still the keyboard. A mode word counts as one
// only in the fifth place, so "x.txt color" names a course called color. A bad fifth word is
// forgiven when -m gives a valid mode. After "--" even "-s" and "--help" are names, filling sample
// and course. An empty argument is a given name, not a request for the default.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineTest,
    ::testing::Values(
        LineCase{"NoArgument", {}, "zu.txt", "zucourse.txt", "uk.key", "zu.rec", DisplayMode::colour, "0000"},
        LineCase{"OneArgument", {"mine.txt"}, "mine.txt", "zucourse.txt", "uk.key", "zu.rec", DisplayMode::colour, "1000"},
        LineCase{"ModeWordAsCourseName", {"x.txt", "color"}, "x.txt", "color", "uk.key", "zu.rec", DisplayMode::colour, "1100"},
        LineCase{"Mono", {"a", "b", "c", "d", "mono"}, "a", "b", "c", "d", DisplayMode::mono, "1111"},
        LineCase{"MixedCaseNoGame", {"a", "b", "c", "d", "MonoNoGame"}, "a", "b", "c", "d", DisplayMode::monoNoGame, "1111"},
        LineCase{"UpperColorNoGame", {"a", "b", "c", "d", "COLORNOGAME"}, "a", "b", "c", "d", DisplayMode::colourNoGame, "1111"},
        LineCase{"SixthArgumentIgnored", {"a", "b", "c", "d", "color", "extra"}, "a", "b", "c", "d", DisplayMode::colour, "1111"},
        LineCase{"NamesTakenAsTyped", {"My File.TXT", "../c", "k.KEY", "r"}, "My File.TXT", "../c", "k.KEY", "r", DisplayMode::colour,
                 "1111"},
        LineCase{"NamesOfAnyLength", {longName.c_str(), longName.c_str()}, longName, longName, "uk.key", "zu.rec", DisplayMode::colour,
                 "1100"},
        LineCase{"EmptyNameTaken", {""}, "", "zucourse.txt", "uk.key", "zu.rec", DisplayMode::colour, "1000"},
        LineCase{"DefaultNamesTyped", {"zu.txt", "zucourse.txt"}, "zu.txt", "zucourse.txt", "uk.key", "zu.rec", DisplayMode::colour, "1100"},
        LineCase{"ShortOptions", {"-s", "a.txt", "-c", "b.txt", "-k", "us", "-r", "r.rec", "-m", "mono"}, "a.txt", "b.txt",
                 "us", "r.rec", DisplayMode::mono, "1111"},
        LineCase{"LongOptions", {"--sample=a.txt", "--course", "b.txt", "--keyboard=us", "--record=r", "--mode=MonoNoGame"},
                 "a.txt", "b.txt", "us", "r", DisplayMode::monoNoGame, "1111"},
        LineCase{"ShortOptionsWithTheirArgumentAttached", {"-sa.txt", "-kus"}, "a.txt", "zucourse.txt", "us", "zu.rec", DisplayMode::colour,
                 "1010"},
        LineCase{"OnlyTheKeyboard", {"-k", "us"}, "zu.txt", "zucourse.txt", "us", "zu.rec", DisplayMode::colour, "0010"},
        LineCase{"UniqueAbbreviation", {"--key", "us", "--rec", "r"}, "zu.txt", "zucourse.txt", "us", "r", DisplayMode::colour, "0011"},
        LineCase{"OptionOverridesItsPlace", {"a", "b", "c", "-c", "opt.txt"}, "a", "opt.txt", "c", "zu.rec", DisplayMode::colour, "1110"},
        LineCase{"OptionOverridesItsPlaceWhateverTheOrder", {"-s", "opt.txt", "a", "b"}, "opt.txt", "b", "uk.key",
                 "zu.rec", DisplayMode::colour, "1100"},
        LineCase{"OptionsAfterThePlaces", {"a.txt", "-k", "us"}, "a.txt", "zucourse.txt", "us", "zu.rec", DisplayMode::colour, "1010"},
        LineCase{"ModeOptionOverridesAnUnknownModeWord", {"a", "b", "c", "d", "bogus", "-m", "mono"}, "a", "b", "c", "d", DisplayMode::mono,
                 "1111"},
        LineCase{"DoubleDashEndsTheOptions", {"--", "-odd.txt"}, "-odd.txt", "zucourse.txt", "uk.key", "zu.rec", DisplayMode::colour, "1000"},
        LineCase{"DoubleDashAfterOptions", {"-k", "us", "--", "-s", "--help"}, "-s", "--help", "us", "zu.rec", DisplayMode::colour, "1110"},
        LineCase{"DotSlashName", {"./-odd.txt"}, "./-odd.txt", "zucourse.txt", "uk.key", "zu.rec", DisplayMode::colour, "1000"}),
    [](const auto& info) { return std::string(info.param.name); });

// In each row one of the two texts is empty: an error that getopt has already reported leaves
// message empty, so the learner is not told twice.
struct RefusalCase {
    const char* name;
    std::vector<const char*> args;
    std::string getoptLine;  // what getopt itself writes to standard error
    std::string message;     // our own line
};

// The getopt lines follow glibc's wording and are compared whole. "--no" is refused because it
// begins both --no-history and --no-blink, whereas "--key" in the table above has a single match.
// "-5" is read as the argument of --target, not as an option, and then fails for not being above
// 0. Mode words are taken in any case, but "PC" shows that palette words are not. An unknown
// option ahead of --help is still refused, since the arguments are judged in order.
const RefusalCase refusalCases[] = {
    {"UnknownLongOption", {"--bogus"}, "zu: unrecognized option '--bogus'\n", ""},
    {"UnknownShortOption", {"-x"}, "zu: invalid option -- 'x'\n", ""},
    {"UnknownOptionBeforeHelp", {"--bogus", "--help"}, "zu: unrecognized option '--bogus'\n", ""},
    {"MissingArgumentOfALongOption", {"a.txt", "--sample"}, "zu: option '--sample' requires an argument\n", ""},
    {"MissingArgumentOfAShortOption", {"-k"}, "zu: option requires an argument -- 'k'\n", ""},
    {"ArgumentToAFlag", {"--stats=yes"}, "zu: option '--stats' doesn't allow an argument\n", ""},
    {"AmbiguousAbbreviation", {"--no"}, "zu: option '--no' is ambiguous; possibilities: '--no-history' '--no-blink'\n", ""},
    {"UnknownModeWord", {"a", "b", "c", "d", "colour"}, "",
     "zu: unknown display mode colour (use color, mono, colornogame or mononogame)"},
    {"UnknownModeWordOfTheOption", {"-m", "colornogameatall"}, "",
     "zu: unknown display mode colornogameatall (use color, mono, colornogame or mononogame)"},
    {"TargetNotANumber", {"--target", "fast"}, "", "zu: invalid argument 'fast' for '--target' (use a whole number above 0)"},
    {"TargetZero", {"--target=0"}, "", "zu: invalid argument '0' for '--target' (use a whole number above 0)"},
    {"TargetNegative", {"--target", "-5"}, "", "zu: invalid argument '-5' for '--target' (use a whole number above 0)"},
    {"GuideWord", {"--guide", "sometimes"}, "", "zu: invalid argument 'sometimes' for '--guide' (use always, fade or never)"},
    {"PaletteWord", {"--palette", "PC"}, "", "zu: invalid argument 'PC' for '--palette' (use pc or terminal)"},
    {"JsonWithoutStats", {"--json"}, "", "zu: --json is only used with --stats"},
};

class CommandLineRefusal : public ::testing::TestWithParam<RefusalCase> {};

// Checks both channels for every row, so an error that goes to the wrong one, or to both, fails
// the test.
TEST_P(CommandLineRefusal, IsRefusedWithItsLine) {
    testing::internal::CaptureStderr();
    CommandLine line = parse(GetParam().args);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), GetParam().getoptLine);
    EXPECT_EQ(line.action, CommandLine::Action::refuse);
    EXPECT_EQ(line.message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(CommandLine, CommandLineRefusal, ::testing::ValuesIn(refusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ActionCase {
    const char* name;
    std::vector<const char*> args;
    CommandLine::Action action;
};

// The first argument that settles the action ends the matter: "--version --help" gives version,
// and "--help --bogus" gives help without complaining about --bogus. The reverse order, "--bogus
// --help", is among the refusals above. After "--" the word --help is the sample name, so the
// action is run.
const ActionCase actionCases[] = {
    {"Help", {"--help"}, CommandLine::Action::help},
    {"ShortHelp", {"-h"}, CommandLine::Action::help},
    {"Version", {"--version"}, CommandLine::Action::version},
    {"HelpAmongNames", {"--help", "course.txt"}, CommandLine::Action::help},
    {"VersionAfterANameAndAnOption", {"a.txt", "-k", "us", "--version"}, CommandLine::Action::version},
    {"TheFirstOfTwoWins", {"--version", "--help"}, CommandLine::Action::version},
    {"HelpBeforeABadOption", {"--help", "--bogus"}, CommandLine::Action::help},
    {"HelpAsAFileNameAfterDoubleDash", {"--", "--help"}, CommandLine::Action::run},
};

class CommandLineAction : public ::testing::TestWithParam<ActionCase> {};

// Compares the action alone; the names gathered on the way to help or version do not matter here.
TEST_P(CommandLineAction, IsTheOneAsked) { EXPECT_EQ(parse(GetParam().args).action, GetParam().action); }

INSTANTIATE_TEST_SUITE_P(CommandLine, CommandLineAction, ::testing::ValuesIn(actionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineOptions, LaterFeaturesAreParsedIntoTheLine) {
    // --json needs --stats beside it, or the whole line would be refused. --no-history and
    // --history are given together on purpose of coverage: the parser keeps both and does not
    // choose between them.
    CommandLine line = parse({"--no-history", "--history", "h.db", "--target", "200", "--guide", "never", "--palette",
                              "terminal", "--no-blink", "--drill", "--list-layouts", "--stats", "--json"});
    // Stops here if the line was refused, since the fields below would then say nothing about the
    // options.
    ASSERT_EQ(line.action, CommandLine::Action::run);
    EXPECT_TRUE(line.noHistory);
    EXPECT_EQ(line.historyFile, "h.db");
    EXPECT_EQ(line.targetKeysPerMinute, 200);
    EXPECT_EQ(line.guidance, coach::Guide::never);
    EXPECT_EQ(line.palette, Palette::terminal);
    EXPECT_TRUE(line.noBlink && line.drill && line.listLayouts && line.stats && line.json);
    CommandLine defaults = parse({});
    EXPECT_FALSE(defaults.noHistory || defaults.noBlink || defaults.drill || defaults.listLayouts || defaults.stats);
    // Unlike the file names, these stay unset when not given, so the caller can tell a missing
    // option from a chosen value.
    EXPECT_FALSE(defaults.historyFile || defaults.targetKeysPerMinute || defaults.guidance || defaults.palette);
}

struct BlinkOffCase {
    const char* name;
    std::vector<const char*> args;
    const char* variable;  // ZU_NO_BLINK; nullptr when unset
    bool off;
};

// The variable turns blinking off unless it is unset, empty or exactly "0". It is compared as
// text, not as a number, so "00" turns blinking off too. The option needs no help from the
// variable and is not undone by a "0" in it.
const BlinkOffCase blinkOffCases[] = {
    {"Default", {}, nullptr, false},
    {"Option", {"--no-blink"}, nullptr, true},
    {"VariableOne", {}, "1", true},
    {"VariableAnyWord", {}, "yes", true},
    {"VariableZeroZeroIsNotZero", {}, "00", true},
    {"VariableZero", {}, "0", false},
    {"VariableEmpty", {}, "", false},
    {"OptionBeatsVariableZero", {"--no-blink"}, "0", true},
};

class BlinkOff : public ::testing::TestWithParam<BlinkOffCase> {};

TEST_P(BlinkOff, IsAskedByTheOptionOrTheVariable) {
    // The variable's value is handed over as an argument, so the result does not depend on the
    // environment the tests run in.
    EXPECT_EQ(blinkOffAsked(parse(GetParam().args), GetParam().variable), GetParam().off);
}

INSTANTIATE_TEST_SUITE_P(CommandLine, BlinkOff, ::testing::ValuesIn(blinkOffCases),
                         [](const auto& info) { return std::string(info.param.name); });

// option is the name that unavailableOption must report, or nullopt when the build can serve
// everything on the line.
struct UnavailableCase {
    const char* name;
    std::vector<const char*> args;
    std::optional<std::string> option;
};

// Only the --list-layouts row depends on the build: its expected value is worked out from
// systemKeymapsBuiltIn() when the table is initialised, so the same test holds with and without
// the system keymaps.
const UnavailableCase unavailableCases[] = {
    {"StatsServed", {"--stats", "--json"}, std::nullopt},
    {"HistoryServed", {"--history", "h.db", "--no-history"}, std::nullopt},
    {"DrillServed", {"--drill"}, std::nullopt},
    {"DrillWithTargetAndGuideServed", {"--drill", "--target", "200", "--guide", "never"}, std::nullopt},
    {"ListLayouts", {"--list-layouts"}, systemKeymapsBuiltIn() ? std::nullopt : std::optional<std::string>("--list-layouts")},
    {"Palette", {"--palette", "pc"}, std::nullopt},
    {"NoBlink", {"--no-blink"}, std::nullopt},
    {"OriginalOptionsOnly", {"-k", "us", "-m", "mono", "a.txt"}, std::nullopt},
};

class CommandLineUnavailable : public ::testing::TestWithParam<UnavailableCase> {};

TEST_P(CommandLineUnavailable, NamesTheOptionThisBuildCannotServe) {
    CommandLine line = parse(GetParam().args);
    // unavailableOption is asked about lines that would run. Without this check a refused line
    // could pass as one with nothing unavailable.
    ASSERT_EQ(line.action, CommandLine::Action::run);
    EXPECT_EQ(unavailableOption(line), GetParam().option);
}

INSTANTIATE_TEST_SUITE_P(CommandLine, CommandLineUnavailable, ::testing::ValuesIn(unavailableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every option as the learner types it, and the positional form.
const char* const documented[] = {
    "-s", "--sample", "-c", "--course", "-k", "--keyboard", "-r", "--record", "-m", "--mode",
    "--history", "--no-history", "--stats", "--json", "--drill", "--target", "--guide", "--list-layouts",
    "--palette", "--no-blink", "-h", "--help", "--version", "color", "mono", "colornogame", "mononogame",
    "always", "fade", "never", "pc", "terminal", "XDG_STATE_HOME", ".local/state/zu", "ZU_NO_BLINK",
};

TEST(CommandLineHelp, NamesEveryOptionAndThePositionalForm) {
    std::string help = helpText();
    // rfind with position 0 can match only at the very start, so this asks for the usage line
    // first; a match anywhere else would give npos.
    EXPECT_EQ(help.rfind("Usage: zu [OPTION]... [SAMPLE [COURSE [KEYBOARD [RECORD [MODE]]]]]\n", 0), 0u);
    for (const char* word : documented) EXPECT_NE(help.find(word), std::string::npos) << word;
    std::istringstream lines(help);
    // getline drops the newline, so the limit is 80 visible characters a row, the width of a
    // standard terminal.
    for (std::string row; std::getline(lines, row);) EXPECT_LE(row.size(), 80u) << row;
}

// The manual page in roff: "\-" is its minus sign.
TEST(CommandLineHelp, TheManualPageNamesEveryOptionToo) {
    // ZU_SOURCE_DIR has to be a string literal, as it is joined to the path at compile time. The
    // page is read at that fixed path, whatever the current folder is.
    std::ifstream page(ZU_SOURCE_DIR "/man/zu.6");
    std::ostringstream text;
    text << page.rdbuf();
    std::string manual = text.str();
    // Turns "\-\-sample" into "--sample" so that the same word list serves both texts. Each pass
    // removes one backslash, so the search runs out and the loop ends.
    for (std::size_t at; (at = manual.find("\\-")) != std::string::npos;) manual.replace(at, 2, "-");
    // A page that could not be opened leaves the text empty; stopping here gives one failure
    // instead of one for each word.
    ASSERT_FALSE(manual.empty());
    for (const char* word : documented) EXPECT_NE(manual.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace zu
