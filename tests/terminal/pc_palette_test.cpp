// The PC's colours on the terminal's 0-1000 scale, and the palette strings for terminals that may
// and may not change their colours.
#include "console/terminal/pc_palette.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "console/pc_colour.h"

namespace zu::terminal {
namespace {

// What a terminal makes of a value on the 0-1000 scale: xterm's description truncates, others round.
int truncated(int value) { return value * 255 / 1000; }
// Adding 500, half of the divisor, turns the truncating division into rounding to the nearest.
int rounded(int value) { return (value * 255 + 500) / 1000; }

// Each byte needs a value that survives both ways of scaling back. For 85, 333 would truncate to
// 84, but 334 gives 85170 / 1000 = 85 truncated and 85670 / 1000 = 85 rounded.
TEST(ThousandScale, EveryByteComesBackExactlyWhetherTheTerminalTruncatesOrRounds) {
    for (int byte = 0; byte < 256; ++byte) {
        int value = onThousandScale(std::uint8_t(byte));
        // The range checks end the test at the first bad byte, while the comparisons below go on
        // and report each one that fails.
        ASSERT_GE(value, 0) << byte;
        ASSERT_LE(value, 1000) << byte;
        EXPECT_EQ(truncated(value), byte) << byte;
        EXPECT_EQ(rounded(value), byte) << byte;
    }
}

struct ColourCase {
    const char* name;
    PcColour pc;
    unsigned rgb;      // as written in the colour tables, 0xRRGGBB
    int terminal;      // the ANSI colour number
    int scale[3];      // red, green, blue on the 0-1000 scale
};

class PcColourTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(PcColourTest, HasThePcValueItsTerminalNumberAndScaleValues) {
    const ColourCase& c = GetParam();
    // The enumerator is used directly as an index, so the table must keep the order of PcColour.
    const Rgb& rgb = pcColours[std::size_t(c.pc)];
    // The three channels are packed as 0xRRGGBB to compare the colour in one step: AA, 55, 00
    // gives 0xAA5500.
    EXPECT_EQ((unsigned(rgb.red) << 16) | (unsigned(rgb.green) << 8) | rgb.blue, c.rgb);
    EXPECT_EQ(terminalColourOf(int(c.pc)), c.terminal);
    EXPECT_EQ(onThousandScale(rgb.red), c.scale[0]);
    EXPECT_EQ(onThousandScale(rgb.green), c.scale[1]);
    EXPECT_EQ(onThousandScale(rgb.blue), c.scale[2]);
}

// All sixteen colours are listed. The PC and ANSI numbers have red and blue exchanged: PC blue is
// ANSI 4 and PC red is ANSI 1, while the bright bit stays, so light blue is 12. Just four channel
// values occur: 00 gives 0, 55 gives 334, AA gives 667 and FF gives 1000.
INSTANTIATE_TEST_SUITE_P(
    Colours, PcColourTest,
    ::testing::Values(ColourCase{"Black", PcColour::black, 0x000000, 0, {0, 0, 0}},
                      ColourCase{"Blue", PcColour::blue, 0x0000AA, 4, {0, 0, 667}},
                      ColourCase{"Green", PcColour::green, 0x00AA00, 2, {0, 667, 0}},
                      ColourCase{"Cyan", PcColour::cyan, 0x00AAAA, 6, {0, 667, 667}},
                      ColourCase{"Red", PcColour::red, 0xAA0000, 1, {667, 0, 0}},
                      ColourCase{"Magenta", PcColour::magenta, 0xAA00AA, 5, {667, 0, 667}},
                      ColourCase{"Brown", PcColour::brown, 0xAA5500, 3, {667, 334, 0}},
                      ColourCase{"LightGrey", PcColour::lightGrey, 0xAAAAAA, 7, {667, 667, 667}},
                      ColourCase{"DarkGrey", PcColour::darkGrey, 0x555555, 8, {334, 334, 334}},
                      ColourCase{"LightBlue", PcColour::lightBlue, 0x5555FF, 12, {334, 334, 1000}},
                      ColourCase{"LightGreen", PcColour::lightGreen, 0x55FF55, 10, {334, 1000, 334}},
                      ColourCase{"LightCyan", PcColour::lightCyan, 0x55FFFF, 14, {334, 1000, 1000}},
                      ColourCase{"LightRed", PcColour::lightRed, 0xFF5555, 9, {1000, 334, 334}},
                      ColourCase{"LightMagenta", PcColour::lightMagenta, 0xFF55FF, 13, {1000, 334, 1000}},
                      ColourCase{"Yellow", PcColour::yellow, 0xFFFF55, 11, {1000, 1000, 334}},
                      ColourCase{"White", PcColour::white, 0xFFFFFF, 15, {1000, 1000, 1000}}),
    [](const auto& info) { return std::string(info.param.name); });

// xterm's initc, expanded as its description says: each value times 255 over 1000, two hex digits.
std::string xtermSetting(int colour, int red, int green, int blue) {
    // The longest result for the sixteen colours has 21 characters, well within the buffer.
    char text[64];
    // The colour number is decimal and the channels are hexadecimal. A value of 667 truncates to
    // 170 and is written as AA.
    std::snprintf(text, sizeof text, "\x1b]4;%d;rgb:%02X/%02X/%02X\x1b\\", colour, truncated(red), truncated(green),
                  truncated(blue));
    return text;
}

// Without a colour number this xterm sequence resets the whole palette, so one string undoes any
// number of settings.
const std::string xtermRestore = "\x1b]104\x07";

// The PC's colours by ANSI number, as xterm is to receive them.
const std::vector<std::string> pcInXterm = {
    "\x1b]4;0;rgb:00/00/00\x1b\\",  "\x1b]4;1;rgb:AA/00/00\x1b\\",  "\x1b]4;2;rgb:00/AA/00\x1b\\",
    "\x1b]4;3;rgb:AA/55/00\x1b\\",  "\x1b]4;4;rgb:00/00/AA\x1b\\",  "\x1b]4;5;rgb:AA/00/AA\x1b\\",
    "\x1b]4;6;rgb:00/AA/AA\x1b\\",  "\x1b]4;7;rgb:AA/AA/AA\x1b\\",  "\x1b]4;8;rgb:55/55/55\x1b\\",
    "\x1b]4;9;rgb:FF/55/55\x1b\\",  "\x1b]4;10;rgb:55/FF/55\x1b\\", "\x1b]4;11;rgb:FF/FF/55\x1b\\",
    "\x1b]4;12;rgb:55/55/FF\x1b\\", "\x1b]4;13;rgb:FF/55/FF\x1b\\", "\x1b]4;14;rgb:55/FF/FF\x1b\\",
    "\x1b]4;15;rgb:FF/FF/FF\x1b\\",
};

// The strings are joined in the order of their ANSI numbers. count must not exceed the size of the
// vector, as the index is not checked.
std::string firstOf(const std::vector<std::string>& strings, std::size_t count) {
    std::string joined;
    for (std::size_t i = 0; i < count; ++i) joined += strings[i];
    return joined;
}

// setting and restore are what the terminal offers, and expected is what may be used of them. An
// expected value of {} means both strings are empty.
struct PaletteCase {
    const char* name;
    ColourSetting setting;
    std::string restore;
    int colours;
    PaletteStrings expected;
};

class PcPaletteTest : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(PcPaletteTest, SetsThePcColoursOnlyWhereTheyCanBeGivenBack) {
    const PaletteCase& c = GetParam();
    PaletteStrings strings = pcPalette(c.setting, c.restore, c.colours);
    // Both strings are checked even where nothing may be set: a restore string without a setting
    // would reset colours that were never changed.
    EXPECT_EQ(strings.set, c.expected.set);
    EXPECT_EQ(strings.restore, c.expected.restore);
}

// Of 256 colours only the first sixteen are set, as the PC has no more, and with 8 the bright ones
// are left out. If either direction is lacking, if a setting expands to nothing or if there are no
// colours, both strings come back empty, even when a restore string was given.
INSTANTIATE_TEST_SUITE_P(
    Terminals, PcPaletteTest,
    ::testing::Values(
        PaletteCase{"SixteenColours", xtermSetting, xtermRestore, 16, {firstOf(pcInXterm, 16), xtermRestore}},
        PaletteCase{"ManyColoursOnlyTheFirstSixteen", xtermSetting, xtermRestore, 256,
                    {firstOf(pcInXterm, 16), xtermRestore}},
        PaletteCase{"EightColours", xtermSetting, xtermRestore, 8, {firstOf(pcInXterm, 8), xtermRestore}},
        PaletteCase{"NoWayToGiveTheColoursBack", xtermSetting, "", 16, {}},
        PaletteCase{"NoWayToSetAColour", nullptr, xtermRestore, 16, {}},
        PaletteCase{"SettingExpandsToNothing", [](int, int, int, int) { return std::string(); }, xtermRestore, 16, {}},
        PaletteCase{"NoColours", xtermSetting, xtermRestore, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zu::terminal
