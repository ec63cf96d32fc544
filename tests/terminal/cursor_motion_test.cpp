// The cheapest move between two cells among those each kind of terminal offers.
#include "console/terminal/cursor_motion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/test_terminals.h"

namespace zu::terminal {
namespace {

using script::TestTerminal;

// Rows and columns count from 0, while the addresses in the expected bytes count from 1, so {4, 9}
// is written as "5;10". An empty from means the cursor's place is not known.
struct MotionCase {
    const char* name;
    TestTerminal terminal;
    std::optional<Position> from;
    Position to;
    std::string bytes;
};

class CursorMotionTest : public ::testing::TestWithParam<MotionCase> {};

TEST_P(CursorMotionTest, TakesTheCheapestMove) {
    script::TestTerminalSetup setup = script::testTerminal(GetParam().terminal);
    CursorMotion motion(setup.strings);
    std::string out;
    motion.append(out, GetParam().from, GetParam().to);
    EXPECT_EQ(out, GetParam().bytes);
    // The cost is compared with the bytes append really wrote, so a choice made by cost alone is a
    // choice by true length.
    EXPECT_EQ(motion.cost(GetParam().from, GetParam().to), GetParam().bytes.size());
    // And the move lands where it should.
    script::TerminalEmulator terminal(25, 80, true, true);
    // An unknown start still needs a real cell in the emulator. Row 17, column 33 shares neither
    // row nor column with the targets of the unknown cases, so a move that relied on the old place
    // would land wrong.
    Position start = GetParam().from.value_or(Position{17, 33});
    terminal.feed("\x1b[" + std::to_string(start.row + 1) + ";" + std::to_string(start.column + 1) + "H" + out);
    EXPECT_EQ(terminal.cursorRow(), GetParam().to.row);
    EXPECT_EQ(terminal.cursorColumn(), GetParam().to.column);
}

constexpr TestTerminal xterm = TestTerminal::xterm;

// The counts decide the form. Three backspaces are 3 bytes against 4 for "\x1b[3D", but five would
// be 5 bytes against 4 for "\x1b[5D". From column 60 to 2 the column move "\x1b[3G" takes 4 bytes
// and the count "\x1b[58D" takes 5, so xterm uses the first and the vt100 case the second.
INSTANTIATE_TEST_SUITE_P(
    Moves, CursorMotionTest,
    ::testing::Values(
        MotionCase{"SameCell", xterm, Position{4, 9}, {4, 9}, ""},
        MotionCase{"OneRight", xterm, Position{4, 9}, {4, 10}, "\x1b[C"},
        MotionCase{"FiveRight", xterm, Position{4, 9}, {4, 14}, "\x1b[5C"},
        MotionCase{"OneLeft", xterm, Position{4, 9}, {4, 8}, "\b"},
        MotionCase{"ThreeLeftInSteps", xterm, Position{4, 9}, {4, 6}, "\b\b\b"},
        MotionCase{"FiveLeftByCount", xterm, Position{4, 9}, {4, 4}, "\x1b[5D"},
        MotionCase{"StraightDown", xterm, Position{4, 9}, {5, 9}, "\n"},
        MotionCase{"DownAndBackOne", xterm, Position{4, 9}, {5, 8}, "\n\b"},
        MotionCase{"UpOne", xterm, Position{4, 9}, {3, 9}, "\x1b[A"},
        MotionCase{"StartOfTheRow", xterm, Position{4, 60}, {4, 0}, "\r"},
        MotionCase{"StartOfTheNextRow", xterm, Position{4, 60}, {5, 0}, "\n\r"},
        MotionCase{"NearTheStartByColumn", xterm, Position{4, 60}, {4, 2}, "\x1b[3G"},
        MotionCase{"FarAwayByAddress", xterm, Position{0, 0}, {20, 70}, "\x1b[21;71H"},
        MotionCase{"UnknownPlaceByAddress", xterm, std::nullopt, {4, 9}, "\x1b[5;10H"},
        MotionCase{"UnknownPlaceToHome", xterm, std::nullopt, {0, 0}, "\x1b[H"},
        MotionCase{"Vt100BackByCount", TestTerminal::vt100, Position{4, 60}, {4, 2}, "\x1b[58D"},
        MotionCase{"Vt100DownAndRight", TestTerminal::vt100, Position{4, 9}, {6, 11}, "\n\n\x1b[2C"},
        MotionCase{"AddressOnlyNextCell", TestTerminal::cursorAddressOnly, Position{4, 9}, {4, 10}, "\x1b[5;11H"},
        MotionCase{"AddressOnlyUnknown", TestTerminal::cursorAddressOnly, std::nullopt, {0, 0}, "\x1b[1;1H"}),
    [](const auto& info) { return std::string(info.param.name); });

// Where a line feed would also return the carriage, the device leaves the step down out.
TEST(CursorMotionTest, WithoutAStepDownCountsDown) {
    TerminalStrings strings = script::testTerminal(TestTerminal::xterm).strings;
    strings.down.clear();
    CursorMotion motion(strings);
    std::string out;
    motion.append(out, Position{4, 9}, Position{6, 9});
    // Two rows down would be two line feeds on plain xterm. With that string empty the counted
    // move is the way left to stay in column 9.
    EXPECT_EQ(out, "\x1b[2B");
}

// Each parameterised move is asked of the terminal description once.
TEST(CursorMotionTest, ExpandsEachMoveOnce) {
    TerminalStrings strings = script::testTerminal(TestTerminal::xterm).strings;
    int asked = 0;
    // The real function is copied out before the member is replaced. A wrapper that called
    // strings.expand would call itself without end.
    auto expand = strings.expand;
    strings.expand = [&](Motion m, int a, int b) {
        ++asked;
        return expand(m, a, b);
    };
    CursorMotion motion(strings);
    std::string out;
    motion.append(out, Position{0, 0}, Position{20, 70});
    // More than zero calls must have been counted here, or the equality below would hold even if
    // the wrapper were never used.
    int first = asked;
    EXPECT_GT(first, 0);
    motion.append(out, Position{0, 0}, Position{20, 70});
    EXPECT_EQ(asked, first);
}

}  // namespace
}  // namespace zu::terminal
