// The screen model: wrap and scroll, backspace, attributes, save and restore.
#include "console/screen_model.h"

#include <gtest/gtest.h>

#include "tests/support/script.h"

namespace zu {
namespace {

// Writes straight to the console's ScreenModel and reads the cells back through the script
// helpers. The console and the model are references, each taken from the member before it, so the
// declaration order matters. The tests follow the cursor around the edges of the 80 by 25 grid,
// and the attribute that later writes, clears and restores carry.
class ScreenModelTest : public ::testing::Test {
protected:
    script::Session session;
    Console& console = session.console;
    ScreenModel& model = console.screen();
};

TEST_F(ScreenModelTest, WritePastColumn80WrapsToNextRow) {
    model.moveTo(79, 3);
    model.write("abc");
    EXPECT_EQ(script::text(79, 3, 2), "ab");
    EXPECT_EQ(script::text(1, 4, 1), "c");
    EXPECT_EQ(model.column(), 2);
    EXPECT_EQ(model.row(), 4);
}

TEST_F(ScreenModelTest, WritePastLastCellScrollsWhenScrollingIsOn) {
    model.moveTo(1, 1);
    model.write("top");
    model.moveTo(80, 25);
    // The x fills the last cell and the y needs a new row, so everything moves up by one: x ends
    // on row 24 and the text on row 1 is lost.
    model.write("xy");
    EXPECT_EQ(script::text(1, 1, 3), "   ");
    EXPECT_EQ(script::text(80, 24, 1), "x");
    EXPECT_EQ(script::text(1, 25, 1), "y");
}

TEST_F(ScreenModelTest, WritePastLastCellWithScrollingOffStaysOnTheRow) {
    model.setScrolling(false);
    model.moveTo(1, 1);
    model.write("top");
    model.moveTo(80, 25);
    // With scrolling off the cursor returns to column 1 of the same row, so y lands at the start
    // of row 25 and nothing moves.
    model.write("xy");
    EXPECT_EQ(script::text(1, 1, 3), "top");
    EXPECT_EQ(script::text(80, 25, 1), "x");
    EXPECT_EQ(script::text(1, 25, 1), "y");
    EXPECT_EQ(model.row(), 25);
    // The same holds above the last row: the cursor stays on row 10 and does not go on to row 11.
    model.moveTo(80, 10);
    model.write('z');
    EXPECT_EQ(model.column(), 1);
    EXPECT_EQ(model.row(), 10);
}

TEST_F(ScreenModelTest, BackspaceMovesLeftWithoutErasingAndStopsAtColumn1) {
    model.moveTo(1, 5);
    model.write("ab");
    model.write(8);
    EXPECT_EQ(model.column(), 2);
    EXPECT_EQ(script::text(1, 5, 2), "ab");
    model.write(8);
    // The cursor is already in column 1 here, and it does not back up into the row above.
    model.write(8);
    EXPECT_EQ(model.column(), 1);
}

TEST_F(ScreenModelTest, ColourKeepsBackgroundAndBackgroundKeepsColour) {
    model.setBackground(1);
    // Adding 128 sets the top bit, which belongs to the colour: 0x80, background 0x10 and colour
    // 0x0E make 0x9E. Setting colour 7 clears that bit again and leaves 0x17.
    model.setColour(14 + 128);
    EXPECT_EQ(model.attribute(), 0x9E);
    model.setColour(7);
    EXPECT_EQ(model.attribute(), 0x17);
    model.setBackground(0);
    EXPECT_EQ(model.attribute(), 0x07);
    model.setAttribute(112);
    model.moveTo(4, 4);
    model.write('w');
    EXPECT_EQ(script::attrAt(4, 4), 112);
}

TEST_F(ScreenModelTest, ClearFillsWithCurrentAttributeAndHomesCursor) {
    model.setBackground(1);
    model.setColour(14);
    model.moveTo(5, 5);
    model.write('q');
    model.clear();
    EXPECT_EQ(script::row(5), std::string(80, ' '));
    EXPECT_EQ(script::attrAt(80, 25), 0x1E);
    EXPECT_EQ(model.column(), 1);
    EXPECT_EQ(model.row(), 1);
}

TEST_F(ScreenModelTest, SavedRectangleComesBackUnchanged) {
    model.moveTo(25, 11);
    model.setColour(3);
    model.write("abcdef");
    SavedRect saved = model.save(25, 11, 49, 13);
    model.setColour(14);
    model.moveTo(25, 11);
    // Nine letters cover the six saved ones and three blanks, so the restore has to bring back
    // blanks as well as text.
    model.write("XXXXXXXXX");
    model.moveTo(30, 12);
    model.write("YY");
    model.restore(saved);
    EXPECT_EQ(script::text(25, 11, 9), "abcdef   ");
    EXPECT_EQ(script::attrAt(25, 11), 3);
    EXPECT_EQ(script::text(30, 12, 2), "  ");
}

}  // namespace
}  // namespace zu
