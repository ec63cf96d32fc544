// Frames, blanked rows, messages, numbers and the wrong-key echo as they land on the screen.
#include "console/draw.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "tests/support/script.h"

namespace zu {
namespace {

// Draws through the console of a scripted session and reads the cells back by row, text or
// attribute. The console is a reference into the session, so the session has to be declared first.
// Where the cursor ends up is checked along with the cells: boxes and messages put it back, while
// clearing a row leaves it behind the blanks.
class DrawTest : public ::testing::Test {
protected:
    script::Session session;
    Console& console = session.console;
};

TEST_F(DrawTest, FullScreenBoxFillsRows1And24AndKeepsCursor) {
    console.moveTo(7, 25);
    drawBox(console, 1, 1, 80, 24);
    // 78 is the 80 columns less the two corners.
    std::string edge(78, char(205));
    EXPECT_EQ(script::row(1), char(201) + edge + char(187));
    EXPECT_EQ(script::row(24), char(200) + edge + char(188));
    EXPECT_EQ(script::row(12), char(186) + std::string(78, ' ') + char(186));
    EXPECT_EQ(script::row(25), std::string(80, ' '));
    EXPECT_EQ(console.cursorColumn(), 7);
    EXPECT_EQ(console.cursorRow(), 25);
}

TEST_F(DrawTest, NarrowBoxCornersTouchAndFlatBoxHasNoSides) {
    // Two columns leave no room for a horizontal edge and two rows none for sides, so only the
    // four corners are drawn.
    drawBox(console, 10, 5, 11, 6);
    EXPECT_EQ(script::text(10, 5, 2), (std::string{char(201), char(187)}));
    EXPECT_EQ(script::text(10, 6, 2), (std::string{char(200), char(188)}));
    EXPECT_EQ(script::text(10, 7, 2), "  ");
}

TEST_F(DrawTest, ClearToRowEndLeavesColumn80AndCursorBehindTheBlanks) {
    console.moveTo(1, 3);
    console.writeString(std::string(80, 'x').c_str());
    // Stopping at column 79 leaves the cursor on row 3; a blank in column 80 would wrap it to the
    // next row.
    clearToRowEnd(console, 1, 3);
    EXPECT_EQ(script::row(3), std::string(79, ' ') + "x");
    EXPECT_EQ(console.cursorColumn(), 80);
    EXPECT_EQ(console.cursorRow(), 3);
}

TEST_F(DrawTest, MessageLongerThanItsFieldShowsWholeAndKeepsCursor) {
    console.moveTo(1, 9);
    console.writeString("0123456789");
    console.moveTo(40, 20);
    // The 3 is a least width, not a limit: all six letters land in columns 2 to 7, and 789
    // survives behind them.
    showMessageAt(console, 2, 9, "abcdef", 3);
    EXPECT_EQ(script::text(1, 9, 10), "0abcdef789");
    EXPECT_EQ(console.cursorColumn(), 40);
    EXPECT_EQ(console.cursorRow(), 20);
    showMessageAt(console, 2, 9, "", 0);
    EXPECT_EQ(script::text(1, 9, 10), "0abcdef789");
}

TEST_F(DrawTest, MessageShorterThanItsFieldBlanksTheRestOfTheField) {
    console.moveTo(1, 9);
    console.writeString("0123456789");
    console.moveTo(40, 20);
    // Two letters and three blanks fill columns 2 to 6, so the 6 in column 7 stays.
    showMessageAt(console, 2, 9, "ab", 5);
    EXPECT_EQ(script::text(1, 9, 10), "0ab   6789");
    EXPECT_EQ(console.cursorColumn(), 40);
    EXPECT_EQ(console.cursorRow(), 20);
}

TEST_F(DrawTest, NumbersAreWrittenWithSignAndNoPadding) {
    console.moveTo(1, 1);
    printNumber(console, -5);
    console.writeChar('|');
    printNumber(console, 0);
    console.writeChar('|');
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would not give an int.
    printNumber(console, -2147483647 - 1);
    console.writeChar('|');
    printNumber(console, std::int16_t(-25536));
    EXPECT_EQ(script::text(1, 1, 24), "-5|0|-2147483648|-25536 ");
}

TEST_F(DrawTest, WrongKeyIsOneBlackOnGreyCellAndTheColourComesBack) {
    console.setBackground(1);
    console.setColour(14);
    console.moveTo(5, 5);
    echoWrongKey(console, 'q');
    // Written after the echo to show which attribute is current again: background 1 and colour 14
    // give 0x1E, while the echoed cell has 112.
    console.writeChar('r');
    EXPECT_EQ(script::attrAt(5, 5), 112);
    EXPECT_EQ(script::attrAt(6, 5), 0x1E);
    EXPECT_EQ(script::text(5, 5, 2), "qr");
}

}  // namespace
}  // namespace zu
