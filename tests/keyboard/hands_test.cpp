// The hands: where the ten bars stand, the one blinking finger, and the finger of a character.
#include "keyboard/hands.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "tests/keyboard/keyboard_fixture.h"

namespace zu {
namespace {

using script::attrsOf;
using script::rowOf;

// Each test builds its own Hands over the fixture's console and key table, draws the bars, and in
// most cases then lights fingers by number or by character. The screen is read back through the
// script helpers. Comparing blinkingCells, which scans the whole screen, with barCells shows in
// one step that the expected bar blinks and that no other cell does. lit() is checked separately
// because it goes on naming a finger while nothing blinks.
const std::string bar(1, char(barChar));

// Cells with the blink bit, as (column, row).
std::set<std::pair<int, int>> blinkingCells() {
    // Blink is bit 7 of the attribute, above the background and foreground bits, so 0x9E is 0x1E
    // blinking. Columns and rows both count from 1.
    std::set<std::pair<int, int>> cells;
    for (int y = 1; y <= screenRows; ++y)
        for (int x = 1; x <= screenColumns; ++x)
            if (script::attrAt(x, y) & 0x80) cells.emplace(x, y);
    return cells;
}

// Both ends are included: top 18 and bottom 20 give three cells.
std::set<std::pair<int, int>> barCells(int x, int top, int bottom) {
    std::set<std::pair<int, int>> cells;
    for (int y = top; y <= bottom; ++y) cells.emplace(x, y);
    return cells;
}

class HandsTest : public KeyboardFixture {};

TEST_F(HandsTest, PracticeHandsStandOnRow20AtBothEdges) {
    Hands hands(console, keyTable, 2, 20, 79, 20);
    hands.drawHands();
    auto bars = [](std::initializer_list<int> columns) {
        std::vector<std::pair<int, std::string>> pieces;
        for (int x : columns) pieces.emplace_back(x, bar);
        return rowOf(pieces);
    };
    // All bars end on row 20 and differ in height: thumb 2 rows, index 4, middle 6, ring 5, little
    // finger 3. Row 15 therefore holds the two middle fingers alone, and the rows just above and
    // below the hands stay blank.
    EXPECT_EQ(script::row(14), std::string(screenColumns, ' '));
    EXPECT_EQ(script::row(15), bars({6, 75}));
    EXPECT_EQ(script::row(16), bars({4, 6, 75, 77}));
    EXPECT_EQ(script::row(17), bars({4, 6, 8, 73, 75, 77}));
    EXPECT_EQ(script::row(18), bars({2, 4, 6, 8, 73, 75, 77, 79}));
    EXPECT_EQ(script::row(19), bars({2, 4, 6, 8, 10, 71, 73, 75, 77, 79}));
    EXPECT_EQ(script::row(20), bars({2, 4, 6, 8, 10, 71, 73, 75, 77, 79}));
    EXPECT_EQ(script::row(21), std::string(screenColumns, ' '));
    // Finger colours 7 11 10 14 12 7 13 15 3 6 of fingers 0-9.
    EXPECT_EQ(script::attrs(20), attrsOf(blueOnGrey, {{2, 0x1C}, {4, 0x1E}, {6, 0x1A}, {8, 0x1B}, {10, 0x17},
                                                      {71, 0x17}, {73, 0x1D}, {75, 0x1F}, {77, 0x13}, {79, 0x16}}));
    // A finger is already on record here, although the attributes of row 20 show no blinking cell.
    EXPECT_EQ(hands.lit(), spaceFinger);
    expectCursorParked();
}

// The expected bar of one finger. Only the top row varies, as each bar in these cases reaches down
// to row 20.
struct BarCase {
    const char* name;
    int finger;
    int column;
    int top;
};

class FingerBarTest : public HandsTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(FingerBarTest, LightingAFingerBlinksExactlyItsBar) {
    const BarCase& c = GetParam();
    Hands hands(console, keyTable, 2, 20, 79, 20);
    hands.drawHands();
    hands.lightFinger(std::int16_t(c.finger));
    EXPECT_EQ(blinkingCells(), barCells(c.column, c.top, 20));
    EXPECT_EQ(hands.lit(), c.finger);
}

// Numbers run outwards from the thumb on each hand, 0 to 4 on the left and 5 to 9 on the right.
// The columns thus fall from 10 to 2 on the left and rise from 71 to 79 on the right.
INSTANTIATE_TEST_SUITE_P(Fingers, FingerBarTest,
                         ::testing::Values(BarCase{"LeftLittle", 4, 2, 18}, BarCase{"LeftRing", 3, 4, 16},
                                           BarCase{"LeftMiddle", 2, 6, 15}, BarCase{"LeftIndex", 1, 8, 17},
                                           BarCase{"LeftThumb", 0, 10, 19}, BarCase{"RightThumb", 5, 71, 19},
                                           BarCase{"RightIndex", 6, 73, 17}, BarCase{"RightMiddle", 7, 75, 15},
                                           BarCase{"RightRing", 8, 77, 16}, BarCase{"RightLittle", 9, 79, 18}),
                         [](const ::testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

TEST_F(HandsTest, LightingAnotherFingerDrawsTheOldOneSteady) {
    Hands hands(console, keyTable, 2, 20, 79, 20);
    hands.drawHands();
    hands.lightFinger(2);
    hands.lightFinger(7);
    EXPECT_EQ(blinkingCells(), barCells(75, 15, 20));
    // Colour 10 of finger 2 on background 1, with the blink bit gone again.
    EXPECT_EQ(script::attrAt(6, 15), 0x1A);
    // Lighting the finger that is already lit must not end with its bar drawn steady.
    hands.lightFinger(7);
    EXPECT_EQ(blinkingCells(), barCells(75, 15, 20));
}

TEST_F(HandsTest, UnlightDrawsTheFingerSteadyAndRemembersIt) {
    Hands hands(console, keyTable, 2, 20, 79, 20);
    hands.drawHands();
    hands.lightFinger(3);
    hands.unlightFinger();
    EXPECT_TRUE(blinkingCells().empty());
    // The number survives unlighting, so lit() alone does not tell whether a bar blinks.
    EXPECT_EQ(hands.lit(), 3);
    hands.lightFinger(6);
    EXPECT_EQ(blinkingCells(), barCells(73, 17, 20));
}

TEST_F(HandsTest, BothCasesOfALetterFindTheSameFinger) {
    Hands hands(console, keyTable, 2, 20, 79, 20);
    hands.drawHands();
    // The lookup gives an entry, and two entries make one key: 'k' and 'K' are both codes of the
    // key with finger 7.
    hands.lightFingerFor('k');
    EXPECT_EQ(hands.lit(), 7);
    hands.lightFingerFor('Q');
    EXPECT_EQ(hands.lit(), 4);
    hands.lightFingerFor('K');
    EXPECT_EQ(blinkingCells(), barCells(75, 15, 20));
}

TEST_F(HandsTest, SpaceIsTheRightThumb) {
    Hands hands(console, keyTable, 2, 20, 79, 20);
    hands.drawHands();
    hands.lightFingerFor('k');
    hands.lightFingerFor(' ');
    EXPECT_EQ(hands.lit(), spaceFinger);
    EXPECT_EQ(blinkingCells(), barCells(71, 19, 20));
}

TEST_F(HandsTest, CharacterWithoutAFingerLeavesTheBlinkingFinger) {
    Hands hands(console, keyTable, 2, 20, 79, 20);
    hands.drawHands();
    // '@' belongs to the key of kind 13, so finger 3 blinks, and it has to outlast all the calls
    // below.
    hands.lightFingerFor('@');
    // "~" has no key, "%" has a key without a finger, 13 and 9 are never looked up.
    for (int c : {int('~'), int('%'), int('&'), 13, 9, 0}) hands.lightFingerFor(std::int16_t(c));
    // The fingers end at 9, so 10 is as much without a bar as noFinger is.
    hands.lightFinger(10);
    hands.lightFinger(noFinger);
    EXPECT_EQ(hands.lit(), 3);
    EXPECT_EQ(blinkingCells(), barCells(4, 16, 20));
    expectCursorParked();
}

TEST_F(HandsTest, YellowMiddleFingerBlinksInYellow) {
    // Four indents and four empty rows come first, then the ten finger colours, of which the third
    // gives finger 2 colour 14.
    loadTemplate(keyTable, "0 0 0 0  0  0  0  0  11 11 14 11 11 11 11 11 11 11");
    Hands hands(console, keyTable, 2, 20, 79, 20);
    hands.drawHands();
    for (int y = 15; y <= 20; ++y) EXPECT_EQ(script::attrAt(6, y), 0x1E) << "row " << y;
    hands.lightFinger(2);
    for (int y = 15; y <= 20; ++y) EXPECT_EQ(script::attrAt(6, y), 0x9E) << "row " << y;
}

TEST_F(HandsTest, CellsOffTheScreenAreLeftOut) {
    // Bars stand two columns apart, so the right hand covers columns 82 to 90, all past the last
    // column, 80. Lighting finger 9 then has no cell to draw.
    Hands hands(console, keyTable, -5, 3, 90, 3);
    hands.drawHands();
    hands.lightFinger(9);
    // Only the left index (column 1, rows 0-3) and thumb (column 3, rows 2-3) reach the screen.
    EXPECT_EQ(script::row(1), rowOf({{1, bar}}));
    EXPECT_EQ(script::row(2), rowOf({{1, bar}, {3, bar}}));
    EXPECT_EQ(script::row(3), rowOf({{1, bar}, {3, bar}}));
    for (int y = 4; y <= screenRows; ++y) EXPECT_EQ(script::row(y), std::string(screenColumns, ' ')) << "row " << y;
    expectCursorParked();
}

}  // namespace
}  // namespace zu
