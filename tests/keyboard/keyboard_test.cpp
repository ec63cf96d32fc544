// The on-screen keyboard: key cells from the template, drawing, and the one highlighted key.
#include "keyboard/keyboard.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/keyboard/keyboard_fixture.h"

namespace zu {
namespace {

using script::attrsOf;
using script::rowOf;

// Builds a Keyboard over the fixture's small template, calls it, and compares the resulting screen
// with the one drawKeys should leave. expectKeysAsDrawn holds that base picture, and each test
// passes only the cells that should differ, so an unwanted repaint elsewhere fails as well.
// lightKey and restoreKey act on the key they are given, while moveHighlight remembers the lit
// character and restores it before lighting the next. Later tests load templates of their own for
// accented letters, control codes and keys off the screen.
constexpr int lit = highlightAttr;

// A cell, counted from 1, and the whole attribute expected there, background included.
struct CellAttr {
    int x, y, attr;
};

class KeyboardTest : public KeyboardFixture {
protected:
    // The screen drawKeys leaves, with some cells in other attributes.
    static void expectKeysAsDrawn(const std::vector<CellAttr>& changes = {}) {
        // Indexed by screen row, which leaves element 0 unused.
        std::vector<std::pair<int, int>> attrs[screenRows + 1];
        attrs[12] = {{7, 0x1C}, {8, 0x1D}, {12, 0x1E}, {13, 0x1E}};
        // Both entries of a one-symbol key share a cell and the second one stays visible: Q has
        // colours 10 and 11 and shows 0x1B.
        attrs[14] = {{8, 0x1B}};
        attrs[16] = {{9, 0x13}, {14, 0x15}};
        attrs[18] = {{10, 0x16}, {11, 0x16}, {15, 0x19}};
        // A changed cell is appended behind its drawn attribute, so this relies on the later pair
        // for a column winning.
        for (const CellAttr& c : changes) attrs[c.y].emplace_back(c.x, c.attr);
        EXPECT_EQ(script::row(12), rowOf({{7, "1!"}, {12, "2@"}}));
        EXPECT_EQ(script::row(14), rowOf({{8, "Q"}}));
        EXPECT_EQ(script::row(16), rowOf({{9, "A"}, {14, "K"}}));
        EXPECT_EQ(script::row(18), rowOf({{10, "AZ"}, {15, "&"}}));
        for (int y = 1; y <= screenRows; ++y) EXPECT_EQ(script::attrs(y), attrsOf(blueOnGrey, attrs[y])) << "row " << y;
    }
};

TEST_F(KeyboardTest, KeysStandFiveColumnsApartOnEveryOtherRowShiftedByTheirIndent) {
    // The column is 2 + indent + 5 for each key place, plus 1 for a right symbol; the row is 10 +
    // twice the key row. The second key of row 3, with indent 2, stands at 2 + 2 + 10 = 14 on row
    // 10 + 6 = 16.
    Keyboard keys(console, keyTable, 2, 10);
    std::vector<std::pair<int, int>> cells;
    for (int i = 0; i < keyTable.keyCount; ++i) cells.emplace_back(keys.column(i), keys.row(i));
    std::vector<std::pair<int, int>> expected = {
        {7, 12}, {8, 12}, {12, 12}, {13, 12},  // row 1, indent 0: the right symbol one column on
        {8, 14}, {8, 14},                      // row 2, indent 1: one cell for both entries
        {9, 16}, {9, 16}, {14, 16}, {14, 16},  // row 3, indent 2
        {10, 18}, {11, 18}, {15, 18}, {15, 18},
    };
    EXPECT_EQ(cells, expected);

    Keyboard intro(console, keyTable, 3, 12);
    EXPECT_EQ(intro.column(0), 8);
    EXPECT_EQ(intro.row(0), 14);
    // Entry 13 is the second half of the last key, row 4, place 2, indent 3: 3 + 3 + 10 = 16, and
    // the row is 12 + 8 = 20.
    EXPECT_EQ(intro.column(13), 16);
    EXPECT_EQ(intro.row(13), 20);
}

TEST_F(KeyboardTest, DrawKeysShowsEverySymbolInItsColourAndLettersInCapitals) {
    Keyboard keys(console, keyTable, 2, 10);
    keys.drawKeys();
    expectKeysAsDrawn();
    expectCursorParked();
}

TEST_F(KeyboardTest, DrawKeysInGivesEverySymbolTheColourOfItsCharacter) {
    Keyboard keys(console, keyTable, 2, 10);
    keys.drawKeys();
    keys.moveHighlight('q');
    // Capitals red, small letters yellow, the rest grey: a one-symbol letter key shows its second
    // entry, the capital, and so its colour.
    keys.drawKeysIn([](std::int16_t code) { return code >= 'A' && code <= 'Z' ? 12 : code >= 'a' && code <= 'z' ? 14 : 8; });
    // Colour goes by the code, not by the capital on the screen. Columns 10 and 11 of row 18 show
    // A and Z, but their codes are 97 and 122, so they come out yellow.
    expectKeysAsDrawn({{7, 12, 0x18}, {8, 12, 0x18}, {12, 12, 0x18}, {13, 12, 0x18}, {8, 14, 0x1C}, {9, 16, 0x1C},
                       {14, 16, 0x1C}, {10, 18, 0x1E}, {11, 18, 0x1E}, {15, 18, 0x18}});
    expectCursorParked();
    // The highlight went with the redraw: moving it on lights the new key and repaints no other.
    keys.moveHighlight('k');
    expectKeysAsDrawn({{7, 12, 0x18}, {8, 12, 0x18}, {12, 12, 0x18}, {13, 12, 0x18}, {8, 14, 0x1C}, {9, 16, 0x1C},
                       {14, 16, lit}, {10, 18, 0x1E}, {11, 18, 0x1E}, {15, 18, 0x18}});
    // Drawing again brings back the template's colours and also clears the highlight on K.
    keys.drawKeys();
    expectKeysAsDrawn();
}

TEST_F(KeyboardTest, LowerAndUpperCaseLightTheSameCellAndRestoreInTheirOwnColours) {
    Keyboard keys(console, keyTable, 2, 10);
    keys.drawKeys();
    keys.lightKey('a');
    expectKeysAsDrawn({{9, 16, lit}});
    keys.restoreKey('a');
    // The two entries of this key have colours 2 and 3. Restoring through 'a' leaves 0x12, while
    // drawKeys had left the 0x13 of 'A'.
    expectKeysAsDrawn({{9, 16, 0x12}});
    keys.lightKey('A');
    expectKeysAsDrawn({{9, 16, lit}});
    keys.restoreKey('A');
    expectKeysAsDrawn();
}

TEST_F(KeyboardTest, TheFirstKeyHoldingACharacterIsTheOneLit) {
    Keyboard keys(console, keyTable, 2, 10);
    keys.drawKeys();
    keys.lightKey('a');
    // 'a' is also the first code of a key in row 4, whose cell at column 10 of row 18 must stay
    // unlit.
    expectKeysAsDrawn({{9, 16, lit}});
}

TEST_F(KeyboardTest, ShiftedSymbolLightsOnlyItsOwnCell) {
    Keyboard keys(console, keyTable, 2, 10);
    keys.drawKeys();
    keys.lightKey('!');
    expectKeysAsDrawn({{8, 12, lit}});
}

TEST_F(KeyboardTest, MoveHighlightMovesTheOneHighlightAndRestoresThroughTheLitCharacter) {
    Keyboard keys(console, keyTable, 2, 10);
    keys.drawKeys();
    keys.moveHighlight('k');
    expectKeysAsDrawn({{14, 16, lit}});
    keys.moveHighlight('q');
    expectKeysAsDrawn({{8, 14, lit}});
    keys.moveHighlight('k');
    // Q comes back in the colour of the entry "q", not of the "Q" drawKeys left showing.
    expectKeysAsDrawn({{8, 14, 0x1A}, {14, 16, lit}});
    expectCursorParked();
}

TEST_F(KeyboardTest, MoveHighlightToSpaceOnlyRemovesItAndRemembersTheKey) {
    Keyboard keys(console, keyTable, 2, 10);
    keys.drawKeys();
    keys.moveHighlight('k');
    keys.moveHighlight(' ');
    // K has colour 5 in both entries, so restoring it through 'k' looks just as it was drawn, and
    // the second space changes nothing that can be seen.
    expectKeysAsDrawn();
    keys.moveHighlight(' ');
    expectKeysAsDrawn();
    keys.moveHighlight('A');
    expectKeysAsDrawn({{9, 16, lit}});
}

TEST_F(KeyboardTest, AccentedLetterShowsItsCapitalDrawnLitAndRestored) {
    // A one-symbol key with codes 129 and 154, the second being the capital, \x9a. The cell must
    // keep that capital even when it is lit or restored through 129.
    loadTemplate(keyTable, "0 0 0 0  1  129 154 9  4 4  0  0  0");
    Keyboard keys(console, keyTable, 2, 10);
    keys.drawKeys();
    EXPECT_EQ(script::row(12), rowOf({{7, "\x9a"}}));
    keys.lightKey(129);
    EXPECT_EQ(script::row(12), rowOf({{7, "\x9a"}}));
    EXPECT_EQ(script::attrs(12), attrsOf(blueOnGrey, {{7, lit}}));
    keys.restoreKey(129);
    EXPECT_EQ(script::row(12), rowOf({{7, "\x9a"}}));
    EXPECT_EQ(script::attrs(12), attrsOf(blueOnGrey, {{7, 0x14}}));
}

TEST_F(KeyboardTest, AccentedLetterBesideASecondSymbolStaysAsItIs) {
    // Kind 13 makes this a two-symbol key, so the capital is not among its codes and 130 is shown
    // as it is. Plain letters differ: the fixture's "az" key shows AZ.
    loadTemplate(keyTable, "0 0 0 0  1  130 50 13  3 3  0  0  0");
    Keyboard keys(console, keyTable, 2, 10);
    keys.drawKeys();
    // The literal is split because a joined "\x822" would be read as one longer hex escape.
    EXPECT_EQ(script::row(12), rowOf({{7, "\x82" "2"}}));
    keys.lightKey(130);
    EXPECT_EQ(script::row(12), rowOf({{7, "\x82" "2"}}));
    EXPECT_EQ(script::attrs(12), attrsOf(blueOnGrey, {{7, lit}, {8, 0x13}}));
}

TEST_F(KeyboardTest, CharacterWithoutAKeyLeavesTheLitKeyLit) {
    Keyboard keys(console, keyTable, 2, 10);
    keys.drawKeys();
    keys.moveHighlight('k');
    for (int c : {int('~'), int('\t'), 13, 200, 0}) keys.moveHighlight(std::int16_t(c));
    expectKeysAsDrawn({{14, 16, lit}});
}

TEST_F(KeyboardTest, NothingLitYetOnlyLightsTheNewKey) {
    Keyboard keys(console, keyTable, 2, 10);
    keys.drawKeys();
    keys.moveHighlight('@');
    expectKeysAsDrawn({{13, 12, lit}});
}

TEST_F(KeyboardTest, CodesUpToTheSpaceAreNeverLookedUp) {
    // This template really does hold the space and the tab, so a lookup would find a key and paint
    // it. The screen staying blank shows that no lookup happens.
    loadTemplate(keyTable, "0 0 0 0  2  32 9 14  36 36 0  4 4  5 5  0 0 0");
    Keyboard keys(console, keyTable, 2, 10);
    keys.moveHighlight(' ');
    keys.lightKey(' ');
    keys.lightKey('\t');
    keys.moveHighlight('\t');
    expectBlankScreen();
    keys.moveHighlight('$');
    // '$' is on the second key, at 2 + 10 = 12, and the first key is still not drawn.
    EXPECT_EQ(script::row(12), rowOf({{12, "$"}}));
}

TEST_F(KeyboardTest, KeysThatATemplatePutsOffTheScreenAreNotDrawn) {
    loadTemplate(keyTable, "90 -10 0 0  1  49 33 14  4 4  1  113 81 4  5 5  0  0  0");
    Keyboard keys(console, keyTable, 2, 10);
    // Column 0 means off the screen. The sums would be 2 + 90 + 5 = 97 for the first key and 2 -
    // 10 + 5 = -3 for the second.
    EXPECT_EQ(keys.column(0), 0);
    EXPECT_EQ(keys.column(1), 0);
    EXPECT_EQ(keys.column(2), 0);
    keys.drawKeys();
    keys.moveHighlight('q');
    keys.lightKey('!');
    keys.restoreKey('1');
    expectBlankScreen();
    expectCursorParked();
}

TEST_F(KeyboardTest, TwoSymbolKeyAtTheRightEdgeLosesOnlyItsRightSymbol) {
    loadTemplate(keyTable, "73 0 0 0  2  49 33 14  50 64 4  4 4  5 5  0  0  0");
    Keyboard keys(console, keyTable, 2, 10);
    // 2 + 73 + 5 = 80 is the last column, which leaves the right symbol at 81 without a cell.
    EXPECT_EQ(keys.column(0), 80);
    EXPECT_EQ(keys.column(1), 0);
    keys.drawKeys();
    keys.lightKey('!');
    EXPECT_EQ(script::row(12), rowOf({{80, "1"}}));
    // A symbol written past the right edge could wrap to the next row, so that row is checked too.
    EXPECT_EQ(script::row(13), std::string(screenColumns, ' '));
    expectCursorParked();
}

TEST_F(KeyboardTest, IndentsOutside16BitsOfScreenArithmeticStayOffTheScreen) {
    loadTemplate(keyTable, "32767 -32768 0 0  1  49 33 14  4 4  1  113 81 4  5 5  0  0  0");
    // In 16 bits the first key's column, 32767 + 32767 + 5 = 65539, would wrap round to 3 and seem
    // to be on the screen. The second key's column really is 4, so only its row, 32767 + 4, keeps
    // it off.
    Keyboard keys(console, keyTable, 32767, 32767);
    keys.drawKeys();
    keys.lightKey('q');
    expectBlankScreen();
}

}  // namespace
}  // namespace zu
