// The fall step on a ground set up by hand: the turn that moves words by speed, the crashes and
// the fall-through with their penalties, destroyed blocks and the released lock.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "console/console.h"
#include "tests/game/game_access.h"
#include "tests/game/screen_rows.h"
#include "tests/support/script.h"

namespace zu {
namespace {

using access = GameTestAccess;
// Runs single fall steps on a game whose words, blocks and lock are placed by hand, then reads
// back the score, the word list and the scripted screen. No key is handled and no timer has to
// fire, so a word moves only when a test calls step. What passes from one step to the next is the
// word list, the ground, the lock and run.speedTurn. The turn advances once per word, not once per
// step, so the number of words decides which turn each of them meets.
constexpr char blockGlyph = char(219);

// Copies the text with its closing NUL, while length leaves the NUL out; the text must fit the
// word's own array. typed is the index of the last letter typed, so -1 means untouched and 0 means
// one letter done.
FallingWord word(const char* text, int column, int row, int speed, int typed = -1) {
    FallingWord w;
    std::memcpy(w.text, text, std::strlen(text) + 1);
    w.length = std::int16_t(std::strlen(text));
    w.column = std::int16_t(column);
    w.row = std::int16_t(row);
    w.speed = std::int16_t(speed);
    w.typed = std::int16_t(typed);
    return w;
}

class FallStepTest : public ::testing::Test, protected ScriptedGame {
protected:
    void SetUp() override { access::resetGame(game); }

    // A block in the game's ground and on the screen, as the ground is drawn.
    void block(int groundRow, int column) {
        // Ground columns count from 0 and screen columns from 1: block(2, 20) sets ground[2][19]
        // and draws at column 20 of row 25.
        access::ground(game, groundRow, column - 1) = 1;
        console.moveTo(column, groundRow + groundTopRow);
        console.writeChar(219);
    }
    // Only puts the word in the list; it appears on the screen once a step draws it.
    void add(const FallingWord& w) { access::fallingWords(game).append(w); }
    void step(int times = 1) {
        for (int i = 0; i < times; ++i) access::fallStep(game);
    }
    List<FallingWord>& fallingWords() { return access::fallingWords(game); }
    // The list must not be empty.
    int rowOfFirst() { return fallingWords().first().row; }
};

struct CrashCase {
    const char* name;
    int startRow;
    int blockGroundRow;  // -1: no block under the word
    // Grows with the depth reached: 3, 5 and 8 points on rows 23, 24 and 25, and 10 for a word
    // that falls through.
    int penaltyPerLetter;
    int endRow;
};

// GoogleTest finds this by the argument's type and prints the case name in place of raw bytes.
void PrintTo(const CrashCase& c, std::ostream* os) { *os << c.name; }

class FallStepCrashTest : public FallStepTest, public ::testing::WithParamInterface<CrashCase> {};

// A locked four-letter word at columns 10 to 13 reaches the ground; a block at column 20 stands apart.
TEST_P(FallStepCrashTest, LostWordCostsItsPenaltyAndReleasesTheLock) {
    const CrashCase& c = GetParam();
    // Only the last letter has a block under it, which is enough to crash the whole word.
    if (c.blockGroundRow >= 0) block(c.blockGroundRow, 13);
    block(2, 20);
    // Speed 3 moves on every turn, so a single step is sure to bring the word to the ground. A
    // typed value of 0 makes it the locked word, matching the flag set next.
    add(word("rain", 10, c.startRow, 3, 0));
    access::locked(game) = 1;
    step();

    // For four letters, a crash on row 23 leaves 2000 - 12 = 1988 and a fall through a gap 1960.
    EXPECT_EQ(access::score(game), 2000 - 4 * c.penaltyPerLetter);
    EXPECT_EQ(access::lost(game), 1u);
    EXPECT_EQ(access::locked(game), 0);
    EXPECT_TRUE(fallingWords().isEmpty());
    EXPECT_EQ(script::row(1), rows::with({{45, "1"}, {68, std::to_string(2000 - 4 * c.penaltyPerLetter)}}));
    bool fellThrough = c.blockGroundRow < 0;
    std::string endRow = script::row(c.endRow);
    // Index 9 is column 10. A crash wipes the word, whereas one that falls through stays drawn on
    // the bottom row.
    EXPECT_EQ(endRow.substr(9, 4), fellThrough ? "rain" : "    ");
    if (fellThrough) {
        // Each cell takes two hex digits, so column 10 starts at (10 - 1) * 2 = 18. The typed
        // letter is 0c and the other three are 03.
        EXPECT_EQ(script::attrs(25).substr(18, 8), "0c030303");
    }
    EXPECT_EQ(script::text(20, 25, 1), std::string(1, blockGlyph));
    EXPECT_EQ(access::ground(game, 2, 19), 1);
    // The block that was hit must be gone from the ground, and no other cell under the word may
    // have been set.
    for (int x = 10; x <= 13; ++x)
        for (int r = 0; r < groundRows; ++r) EXPECT_EQ(access::ground(game, r, x - 1), 0) << x << "," << r;
}

INSTANTIATE_TEST_SUITE_P(
    Ground, FallStepCrashTest,
    ::testing::Values(CrashCase{"CrashOnRow23", 22, 0, 3, 23}, CrashCase{"CrashOnRow24", 23, 1, 5, 24},
                      CrashCase{"CrashOnRow25", 24, 2, 8, 25}, CrashCase{"FallThroughAGap", 24, -1, 10, 25}),
    [](const ::testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.name); });

TEST_F(FallStepTest, WordOverADestroyedTopBlockCrashesOnTheRowBelow) {
    for (int x = 10; x <= 11; ++x) {
        block(0, x);
        block(1, x);
    }
    add(word("ab", 10, 22, 3));
    step();
    // Two letters at 3 points each, and the top blocks under both of them are destroyed.
    EXPECT_EQ(access::score(game), 2000 - 6);
    add(word("cd", 10, 22, 3));
    step();
    // The top row is open now, so the second word enters row 23 unharmed and meets the lower
    // blocks one step later, at 5 points a letter.
    EXPECT_EQ(rowOfFirst(), 23);
    EXPECT_EQ(script::text(10, 23, 2), "cd");
    step();
    EXPECT_EQ(access::score(game), 2000 - 6 - 10);
    EXPECT_EQ(access::lost(game), 2u);
    EXPECT_TRUE(fallingWords().isEmpty());
    EXPECT_EQ(script::text(10, 24, 2), "  ");
}

TEST_F(FallStepTest, WordAboveTheGroundOverAGapKeepsFalling) {
    // Directly left of the word, so a column taken one too low would show up as a crash.
    block(0, 11);
    add(word("ab", 12, 22, 3));
    step();
    EXPECT_EQ(rowOfFirst(), 23);
    EXPECT_EQ(access::lost(game), 0u);
    EXPECT_EQ(access::score(game), 2000);
    EXPECT_EQ(script::text(11, 23, 3), std::string(1, blockGlyph) + "ab");
}

TEST_F(FallStepTest, LosingAnUnlockedWordKeepsTheLockOnTheFirstWord) {
    add(word("abc", 30, 5, 1, 0));
    // Speed 3 is needed here: this word is second in the list and meets turn 2, on which a word of
    // speed 1 would stand still.
    add(word("xy", 10, 24, 3));
    access::locked(game) = 1;
    step();
    EXPECT_EQ(access::locked(game), 1);
    EXPECT_EQ(access::lost(game), 1u);
    EXPECT_EQ(fallingWords().first().typed, 0);
    // The locked word is now both first and last, and has moved from row 5 to row 6 on turn 1.
    EXPECT_EQ(fallingWords().last().row, 6);
}

struct SpeedCase {
    const char* name;
    int speed;
    int rowAfterSixSteps;
};

void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }

class FallStepSpeedTest : public FallStepTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(FallStepSpeedTest, LoneWordMovesOnTheTurnsItsSpeedAllows) {
    add(word("go", 40, 2, GetParam().speed));
    step(6);
    EXPECT_EQ(rowOfFirst(), GetParam().rowAfterSixSteps);
    EXPECT_EQ(script::text(40, GetParam().rowAfterSixSteps, 2), "go");
    // Six turns are two full rounds of three, so the turn is back where it began. In each round a
    // word moves as many rows as its speed.
    EXPECT_EQ(run.speedTurn, 1);
}

INSTANTIATE_TEST_SUITE_P(Turns, FallStepSpeedTest,
                         ::testing::Values(SpeedCase{"Speed1", 1, 4}, SpeedCase{"Speed2", 2, 6},
                                           SpeedCase{"Speed3", 3, 8}),
                         [](const ::testing::TestParamInfo<SpeedCase>& info) { return std::string(info.param.name); });

TEST_F(FallStepTest, ThreeFallingWordsMeetTheSameTurnAtEveryStep) {
    add(word("one", 1, 2, 1));
    add(word("two", 20, 2, 1));
    add(word("six", 40, 2, 1));
    step(3);
    // Three words use up a whole round per step: "one" meets turn 1 each time and falls three
    // rows, while the others meet turns 2 and 3 and stay.
    EXPECT_EQ(script::row(2), rows::with({{20, "two"}, {40, "six"}}));
    EXPECT_EQ(script::row(5), rows::with({{1, "one"}}));
    EXPECT_EQ(script::attrs(2), rows::attrs(0x07, {{20, 22, 0x03}, {40, 42, 0x03}}));

    // With two words the turns they meet alternate.
    fallingWords().removeLast();
    // The first step gives turn 1 to "one" and turn 2 to "two"; the second gives turn 3 to "one"
    // and turn 1 to "two". Each word therefore moves once.
    step(2);
    EXPECT_EQ(fallingWords().first().row, 6);
    EXPECT_EQ(fallingWords().last().row, 3);
}

TEST_F(FallStepTest, TheTurnCarriesOverFromStepToStep) {
    add(word("go", 40, 2, 1));
    run.speedTurn = 2;
    // These two steps use turns 2 and 3, on which speed 1 does not move; the next one is back at
    // turn 1.
    step(2);
    EXPECT_EQ(rowOfFirst(), 2);
    step();
    EXPECT_EQ(rowOfFirst(), 3);
}

}  // namespace
}  // namespace zu
