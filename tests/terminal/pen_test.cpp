// PC attributes to the terminal's pen on each kind of terminal, and the bytes between two pens.
#include "console/terminal/pen.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_terminals.h"

namespace zu::terminal {
namespace {

// Three tables check the steps from a screen attribute to terminal output. blinkShownOn picks what
// stands in for blinking, penOf applies that choice to an attribute byte to get a Pen, and
// changePen writes the bytes that lead from one pen to the next. The suites share no state and
// call each function directly, so a failing row points at one step. A row's name becomes part of
// its test's name, so it must be unique in its table and hold only letters, digits and
// underscores.
struct PenCase {
    const char* name;
    ColourDepth depth;
    // The low four bits are the foreground, bits 4 to 6 the background, and bit 7 asks for
    // blinking. The PC counts blue as 1 and red as 4, the pen the other way round: 0x4E is
    // foreground 14 on background 4 and becomes 11 on 1.
    std::uint8_t attr;
    // In order: foreground, background, bold, blink, reverse. A colour of -1 leaves the terminal's
    // own. With eight colours brightness moves into bold, so the foreground 13 of 0x9D is expected
    // as 5 with bold set.
    Pen pen;
    // Stays last so that rows which don't care can leave it out and get real blinking.
    BlinkShown blink = BlinkShown::blinking;
};

class PenOfTest : public ::testing::TestWithParam<PenCase> {};

// Reverse video depends on the background when there are no colours: a steady 0x9F expects it on,
// but a steady 0xB0 expects it off, so that the cell differs from reversed neighbours. With eight
// colours 0xB0 is reversed.
TEST_P(PenOfTest, GivesThePenOfTheAttribute) {
    EXPECT_EQ(penOf(GetParam().depth, GetParam().blink, GetParam().attr), GetParam().pen);
}

// Curses colour numbers: 1 red, 3 yellow/brown, 4 blue, 5 magenta, 6 cyan; +8 bright.
INSTANTIATE_TEST_SUITE_P(
    Attributes, PenOfTest,
    ::testing::Values(PenCase{"SixteenWhiteOnBlue", ColourDepth::sixteen, 0x1F, {15, 4, false, false, false}},
                      PenCase{"SixteenGreyOnBlack", ColourDepth::sixteen, 0x07, {7, 0, false, false, false}},
                      PenCase{"SixteenYellowOnRed", ColourDepth::sixteen, 0x4E, {11, 1, false, false, false}},
                      PenCase{"SixteenBlinkingMagentaOnBlue", ColourDepth::sixteen, 0x9D, {13, 4, false, true, false}},
                      PenCase{"SixteenBlinkingBlackOnGrey", ColourDepth::sixteen, 0xF0, {0, 7, false, true, false}},
                      PenCase{"EightWhiteOnBlueInBold", ColourDepth::eight, 0x1F, {7, 4, true, false, false}},
                      PenCase{"EightBlinkingMagentaInBold", ColourDepth::eight, 0x9D, {5, 4, true, true, false}},
                      PenCase{"EightBrownOnCyan", ColourDepth::eight, 0x36, {3, 6, false, false, false}},
                      PenCase{"NoColourBrightInBold", ColourDepth::none, 0x1F, {-1, -1, true, false, false}},
                      PenCase{"NoColourLightBackgroundReversed", ColourDepth::none, 0x70, {-1, -1, false, false, true}},
                      PenCase{"NoColourBlinking", ColourDepth::none, 0x87, {-1, -1, false, true, false}},
                      // Bit 7 steady: the background made bright, or reversed where there is none.
                      PenCase{"SteadyInvitationOnLightBlue", ColourDepth::sixteen, 0x9E, {11, 12, false, false, false},
                              BlinkShown::brightBackground},
                      PenCase{"SteadyLitKeyOnLightCyan", ColourDepth::sixteen, 0xB0, {0, 14, false, false, false},
                              BlinkShown::brightBackground},
                      PenCase{"SteadyBlackBecomesDarkGrey", ColourDepth::sixteen, 0x8F, {15, 8, false, false, false},
                              BlinkShown::brightBackground},
                      PenCase{"SteadyBrownBecomesYellow", ColourDepth::sixteen, 0xE0, {0, 11, false, false, false},
                              BlinkShown::brightBackground},
                      PenCase{"SteadyLeavesOtherCellsAlone", ColourDepth::sixteen, 0x1F, {15, 4, false, false, false},
                              BlinkShown::brightBackground},
                      PenCase{"EightSteadyReversed", ColourDepth::eight, 0x9E, {3, 4, true, false, true},
                              BlinkShown::reverseVideo},
                      PenCase{"EightHasNoBrightBackgroundSoReversed", ColourDepth::eight, 0xB0, {0, 6, false, false, true},
                              BlinkShown::brightBackground},
                      PenCase{"EightSteadyLeavesOtherCellsAlone", ColourDepth::eight, 0x30, {0, 6, false, false, false},
                              BlinkShown::reverseVideo},
                      PenCase{"NoColourSteadyOnDarkBackgroundReversed", ColourDepth::none, 0x9F,
                              {-1, -1, true, false, true}, BlinkShown::reverseVideo},
                      PenCase{"NoColourSteadyLitKeyStandsOutAmongReversedKeys", ColourDepth::none, 0xB0,
                              {-1, -1, false, false, false}, BlinkShown::reverseVideo}),
    [](const auto& info) { return std::string(info.param.name); });

// Blinking needs both a terminal that can do it and a switch that isn't set. Failing either, the
// depth picks the substitute: a bright background with sixteen colours, reverse video with fewer.
struct BlinkShownCase {
    const char* name;
    ColourDepth depth;
    bool terminalBlinks;
    bool blinkOff;
    BlinkShown shown;
};

class BlinkShownTest : public ::testing::TestWithParam<BlinkShownCase> {};

TEST_P(BlinkShownTest, BlinksOnlyWhereTheTerminalCanAndTheLearnerLetsIt) {
    const BlinkShownCase& c = GetParam();
    EXPECT_EQ(blinkShownOn(c.depth, c.terminalBlinks, c.blinkOff), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, BlinkShownTest,
    ::testing::Values(BlinkShownCase{"SixteenBlinks", ColourDepth::sixteen, true, false, BlinkShown::blinking},
                      BlinkShownCase{"SixteenSwitchedOff", ColourDepth::sixteen, true, true, BlinkShown::brightBackground},
                      BlinkShownCase{"SixteenCannotBlink", ColourDepth::sixteen, false, false, BlinkShown::brightBackground},
                      BlinkShownCase{"EightBlinks", ColourDepth::eight, true, false, BlinkShown::blinking},
                      BlinkShownCase{"EightSwitchedOff", ColourDepth::eight, true, true, BlinkShown::reverseVideo},
                      BlinkShownCase{"EightCannotBlink", ColourDepth::eight, false, false, BlinkShown::reverseVideo},
                      BlinkShownCase{"NoColourCannotBlink", ColourDepth::none, false, false, BlinkShown::reverseVideo}),
    [](const auto& info) { return std::string(info.param.name); });

struct ChangeCase {
    const char* name;
    // Empty when nobody knows what the terminal is set to; the change must then begin with a full
    // reset.
    KnownPen from;
    Pen to;
    // Exact bytes for the xterm strings used below, so another terminal would need its own table.
    std::string bytes;
};

class PenChangeTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(PenChangeTest, SendsOnlyWhatDiffers) {
    TerminalStrings strings = script::testTerminal(script::TestTerminal::xterm).strings;
    // A copy, because changePen moves it on to the new pen.
    KnownPen pen = GetParam().from;
    // Asked before the change, while pen still holds the starting state; afterwards the cost would
    // be measured from the target.
    EXPECT_EQ(penChangeCost(pen, GetParam().to, strings), GetParam().bytes.size());
    std::string out;
    changePen(out, pen, GetParam().to, strings);
    EXPECT_EQ(out, GetParam().bytes);
    // The caller's pen must follow the terminal, or the next change would be worked out from a
    // stale state.
    EXPECT_EQ(pen, GetParam().to);
}

constexpr Pen cyanOnBlue{14, 4, false, false, false};
// Differs from the pen above in blink alone. Turning it on takes 4 bytes, turning it off 16, since
// the reset also drops both colours and they are sent again.
constexpr Pen blinkingCyanOnBlue{14, 4, false, true, false};

// Bold and blink are taken away only by a reset, after which whatever the new pen still needs is
// sent again: bold with blink to blink alone resets, then sends blink. Going back to the
// terminal's own colours is a reset too.
INSTANTIATE_TEST_SUITE_P(
    Changes, PenChangeTest,
    ::testing::Values(ChangeCase{"Same", cyanOnBlue, cyanOnBlue, ""},
                      ChangeCase{"ForegroundOnly", Pen{15, 4}, cyanOnBlue, "\x1b[96m"},
                      ChangeCase{"BlinkOn", cyanOnBlue, blinkingCyanOnBlue, "\x1b[5m"},
                      ChangeCase{"BlinkOffIsAReset", blinkingCyanOnBlue, cyanOnBlue, "\x1b(B\x1b[m\x1b[96m\x1b[44m"},
                      ChangeCase{"UnknownPenIsReset", std::nullopt, cyanOnBlue, "\x1b(B\x1b[m\x1b[96m\x1b[44m"},
                      ChangeCase{"BoldAndBlinkToBlink", Pen{-1, -1, true, true, false}, Pen{-1, -1, false, true, false},
                                 "\x1b(B\x1b[m\x1b[5m"},
                      ChangeCase{"ToTheTerminalsColours", cyanOnBlue, Pen{}, "\x1b(B\x1b[m"},
                      ChangeCase{"ToABrightBackground", cyanOnBlue, Pen{14, 12}, "\x1b[104m"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zu::terminal
