// The device's record of what the terminal shows: only changed cells are drawn again.
#include "console/shown_screen.h"

#include <gtest/gtest.h>

#include <vector>

namespace zu {
namespace {

// Collects the cells that ShownScreen::update draws and checks that a later call draws only what
// differs from the call before, until invalidate makes it draw the whole screen again. One model
// and one record serve the whole test, so each count depends on the updates before it.
struct DrawnCell {
    int x, y;
    Cell cell;
};

TEST(ShownScreenTest, DrawsEverythingFirstThenOnlyChangesAndEverythingAfterInvalidate) {
    ScreenModel model;
    ShownScreen shown;
    std::vector<DrawnCell> drawn;
    auto record = [&](int x, int y, const Cell& cell) { drawn.push_back({x, y, cell}); };
    EXPECT_EQ(shown.update(model, record), 80 * 25);
    drawn.clear();
    model.moveTo(79, 25);
    model.setColour(14);
    model.write('z');
    model.moveTo(3, 2);
    // A blank over a blank still counts as a change, because colour 14 is now part of the cell.
    model.write(' ');
    EXPECT_EQ(shown.update(model, record), 2);
    ASSERT_EQ(drawn.size(), 2u);
    // Cells come out from the top row down, not in the order they were written.
    EXPECT_EQ(drawn[0].x, 3);
    EXPECT_EQ(drawn[0].y, 2);
    EXPECT_EQ(drawn[1].x, 79);
    EXPECT_EQ(drawn[1].y, 25);
    EXPECT_EQ(drawn[1].cell.ch, 'z');
    EXPECT_EQ(shown.update(model, record), 0);
    shown.invalidate();
    EXPECT_EQ(shown.update(model, record), 80 * 25);
}

}  // namespace
}  // namespace zu
