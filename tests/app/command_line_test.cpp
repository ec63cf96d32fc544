// The five positional arguments, the mode words, and what is refused before the screen is touched.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace zu {
namespace {

CommandLine parse(std::vector<const char*> args) {
    args.insert(args.begin(), "zu");
    return parseCommandLine(int(args.size()), args.data());
}

struct LineCase {
    const char* name;
    std::vector<const char*> args;
    const char* sample;
    const char* course;
    const char* keyTemplate;
    const char* record;
    int mode;
    int namesGiven;
};

class CommandLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineTest, FillsNamesAndMode) {
    const LineCase& c = GetParam();
    CommandLine line = parse(c.args);
    EXPECT_EQ(line.action, CommandLine::Action::run);
    EXPECT_EQ(line.sampleFileName, c.sample);
    EXPECT_EQ(line.courseFileName, c.course);
    EXPECT_EQ(line.keyTemplateFileName, c.keyTemplate);
    EXPECT_EQ(line.recordFileName, c.record);
    EXPECT_EQ(line.displayMode, c.mode);
    EXPECT_EQ(line.namesGiven, c.namesGiven);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineTest,
    ::testing::Values(
        LineCase{"NoArgument", {}, "zu.txt", "zucourse.txt", "uk.key", "zu.rec", 0, 0},
        LineCase{"OneArgument", {"mine.txt"}, "mine.txt", "zucourse.txt", "uk.key", "zu.rec", 0, 1},
        LineCase{"ModeWordAsCourseName", {"x.txt", "color"}, "x.txt", "color", "uk.key", "zu.rec", 0, 2},
        LineCase{"Mono", {"a", "b", "c", "d", "mono"}, "a", "b", "c", "d", 1, 4},
        LineCase{"MixedCaseNoGame", {"a", "b", "c", "d", "MonoNoGame"}, "a", "b", "c", "d", 11, 4},
        LineCase{"UpperColorNoGame", {"a", "b", "c", "d", "COLORNOGAME"}, "a", "b", "c", "d", 10, 4},
        LineCase{"SixthArgumentIgnored", {"a", "b", "c", "d", "color", "extra"}, "a", "b", "c", "d", 0, 4},
        LineCase{"NamesTakenAsTyped", {"My File.TXT", "../c", "k.KEY", "r"}, "My File.TXT", "../c", "k.KEY", "r", 0, 4},
        LineCase{"Exactly63Characters",
                 {"123456789012345678901234567890123456789012345678901234567890123"},
                 "123456789012345678901234567890123456789012345678901234567890123", "zucourse.txt", "uk.key",
                 "zu.rec", 0, 1},
        LineCase{"DefaultNamesTyped", {"zu.txt", "zucourse.txt"}, "zu.txt", "zucourse.txt", "uk.key", "zu.rec", 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineRefusal, OverlongNameUnknownOrOverlongModeAreRefusedNamingTheArgument) {
    CommandLine longName = parse({"zu.txt", "1234567890123456789012345678901234567890123456789012345678901234"});
    EXPECT_EQ(longName.action, CommandLine::Action::refuse);
    EXPECT_NE(longName.message.find("argument 2"), std::string::npos);

    CommandLine unknown = parse({"a", "b", "c", "d", "colour"});
    EXPECT_EQ(unknown.action, CommandLine::Action::refuse);
    EXPECT_NE(unknown.message.find("colour"), std::string::npos);

    CommandLine longMode = parse({"a", "b", "c", "d", "colornogameatall"});
    EXPECT_EQ(longMode.action, CommandLine::Action::refuse);
}

TEST(CommandLineOptions, HelpAndVersionOnlyWhenAlone) {
    EXPECT_EQ(parse({"--help"}).action, CommandLine::Action::help);
    EXPECT_EQ(parse({"-h"}).action, CommandLine::Action::help);
    EXPECT_EQ(parse({"--version"}).action, CommandLine::Action::version);
    CommandLine named = parse({"--help", "course.txt"});
    EXPECT_EQ(named.action, CommandLine::Action::run);
    EXPECT_EQ(named.sampleFileName, "--help");
}

}  // namespace
}  // namespace zu
