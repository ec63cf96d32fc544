// Templates from key places without any keymap: the board rule, the rows of each board, each key's
// symbols in code page 437, and the bundled templates written back number for number.
#include "keyboard/layout_template.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "console/cp437.h"
#include "keyboard/dead_keys.h"
#include "keyboard/key_table.h"
#include "tests/keyboard/key_places.h"

namespace zu {
namespace {

using testing::keyAt;
using testing::spotOf;

// Searches keyPlaces from the front for the XKB name. An unknown name marks the test as failed but
// still gives index 0, so callers can index a LayoutKeys with the result without a check of their
// own.
int placeIndex(std::string_view name) {
    for (int i = 0; i < keyPlaceCount; ++i)
        if (keyPlaces[std::size_t(i)].name == name) return i;
    // ADD_FAILURE and not an ASSERT macro, because those return without a value and do not compile
    // in a function that returns int.
    ADD_FAILURE() << "no place " << name;
    return 0;
}

// Every place a letter key of its own, so no symbol repeats unless a case puts it there.
LayoutKeys distinctKeys() {
    LayoutKeys keys;
    // Place 0 gets U+0100 and U+0101, place 1 gets U+0102 and U+0103, and so on, so no two places
    // share a symbol. All of them lie above ASCII and cannot meet the '<', '-' or '\\' that the
    // cases put in.
    for (int i = 0; i < keyPlaceCount; ++i) keys[std::size_t(i)] = {char32_t(0x100 + 2 * i), char32_t(0x101 + 2 * i), true};
    return keys;
}

// The test starts from distinctKeys, puts lsgt on the LSGT place and, if otherPlace is set, other
// on that place. Any repeated symbol boardOf finds therefore comes from the row itself.
struct BoardCase {
    const char* name;
    KeyLevels lsgt;
    const char* otherPlace;  // a place given other, or nullptr
    KeyLevels other;
    Board board;
};

void PrintTo(const BoardCase& c, std::ostream* out) { *out << c.name; }

class BoardRule : public ::testing::TestWithParam<BoardCase> {};

TEST_P(BoardRule, IsoOnlyWhenLsgtSendsWhatNoOtherKeySends) {
    const BoardCase& c = GetParam();
    LayoutKeys keys = distinctKeys();
    keys[std::size_t(placeIndex("LSGT"))] = c.lsgt;
    if (c.otherPlace) keys[std::size_t(placeIndex(c.otherPlace))] = c.other;
    EXPECT_EQ(boardOf(keys), c.board);
}

// What counts is the unshifted symbol of LSGT, looked for on both levels of the other keys. '<' on
// the shifted level of AB08 is enough for ansi, while '>' repeated on AB09 still leaves iso,
// because '<' is found nowhere else.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoardRule,
    ::testing::Values(BoardCase{"BackslashOfItsOwn", {U'\\', U'|'}, nullptr, {}, Board::iso},
                      BoardCase{"LessAlsoOnTheCommaKey", {U'<', U'>'}, "AB08", {U',', U'<'}, Board::ansi},
                      BoardCase{"MinusAlsoOnAe11", {U'-', U'_'}, "AE11", {U'-', U'_'}, Board::ansi},
                      BoardCase{"LessAlsoOnBkslLevel1", {U'<', U'>'}, "BKSL", {U'<', U'|'}, Board::ansi},
                      BoardCase{"OnlyTheShiftedSymbolRepeats", {U'<', U'>'}, "AB09", {U'.', U'>'}, Board::iso},
                      BoardCase{"LsgtSendsNothing", {}, nullptr, {}, Board::ansi}),
    [](const auto& info) { return std::string(info.param.name); });

class BoardRows : public ::testing::TestWithParam<Board> {};

TEST_P(BoardRows, EachPlaceWhereItsNameSaysInRowsOfTheBundledLengths) {
    Board board = GetParam();
    std::array<std::vector<int>, 4> rows = boardRows(board);
    // The iso lengths add up to 48 and the ansi ones to 47. Row 4 is one key shorter on ansi, and
    // one key counts in row 2 there instead of row 3.
    std::array<std::size_t, 4> lengths = board == Board::iso ? std::array<std::size_t, 4>{13, 12, 12, 11}
                                                             : std::array<std::size_t, 4>{13, 13, 11, 10};
    int placed = 0;
    for (int r = 0; r < 4; ++r) {
        ASSERT_EQ(rows[std::size_t(r)].size(), lengths[std::size_t(r)]) << "row " << r + 1;
        for (std::size_t c = 0; c < rows[std::size_t(r)].size(); ++c) {
            std::string_view name = keyPlaces[std::size_t(rows[std::size_t(r)][c])].name;
            testing::Spot spot = spotOf(name, board);
            // boardRows counts rows and columns from 0, a Spot counts them from 1, hence the + 1
            // on both.
            EXPECT_EQ(spot.row, r + 1) << name;
            EXPECT_EQ(spot.column, int(c) + 1) << name;
            ++placed;
        }
    }
    // Each place has just passed at the spot its name gives, so a place listed twice would have
    // failed above. The full count then shows that iso leaves out no place and ansi exactly one.
    EXPECT_EQ(placed, board == Board::iso ? keyPlaceCount : keyPlaceCount - 1);
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardRows, ::testing::Values(Board::ansi, Board::iso),
                         [](const auto& info) { return std::string(info.param == Board::iso ? "Iso" : "Ansi"); });

// levels is what a key sends unshifted and shifted, with a flag for a letter and its capital; key
// is what templateKeyOf must make of it, where code 0 stands for a symbol that code page 437 does
// not have.
struct SymbolCase {
    const char* name;
    KeyLevels levels;
    TemplateKey key;
};

void PrintTo(const SymbolCase& c, std::ostream* out) { *out << c.name; }

class KeySymbols : public ::testing::TestWithParam<SymbolCase> {};

TEST_P(KeySymbols, CodePageCodesAndHowManySymbolsTheKeyShows) {
    const SymbolCase& c = GetParam();
    TemplateKey key = templateKeyOf(c.levels);
    EXPECT_EQ(key.first, c.key.first);
    EXPECT_EQ(key.second, c.key.second);
    EXPECT_EQ(key.twoSymbols, c.key.twoSymbols);
}

// A letter pair shows one symbol, and a capital missing from the code page takes the code of its
// small letter: à gives 133 twice. If the small letter is missing too, both codes are 0. A pair of
// different symbols keeps twoSymbols even when one is missing, so '4' with '¤' gives 52, 0, true.
// An empty or equal second level repeats the first code and shows one symbol, as '-' gives 45, 45,
// false.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeySymbols,
    ::testing::Values(
        SymbolCase{"LetterAndCapital", {U'a', U'A', true}, {97, 65, false}},
        SymbolCase{"NationalLetterAndCapital", {U'ü', U'Ü', true}, {129, 154, false}},
        SymbolCase{"CapitalTheCodePageLacks", {U'à', U'À', true}, {133, 133, false}},
        SymbolCase{"LetterTheCodePageLacksWithItsCapital", {U'ł', U'Ł', true}, {0, 0, false}},
        SymbolCase{"LetterWithSymbol", {U'ß', U'?', false}, {225, 63, true}},
        SymbolCase{"DigitWithSymbol", {U'3', U'£', false}, {51, 156, true}},
        SymbolCase{"SymbolWithDigit", {U'é', U'2', false}, {130, 50, true}},
        SymbolCase{"ShiftedSymbolTheCodePageLacks", {U'4', U'¤', false}, {52, 0, true}},
        SymbolCase{"AccentTheCodePageLacks", {U'´', U'`', false}, {0, 96, true}},
        SymbolCase{"NothingAtLevelTwo", {U'-', 0, false}, {45, 45, false}},
        SymbolCase{"SameOnBothLevels", {U'+', U'+', false}, {43, 43, false}},
        SymbolCase{"NothingAtAll", {0, 0, false}, {0, 0, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// keysym is an X11 keysym, and spacing the character that stands for the accent by itself. A
// spacing of 0 means there is none, which holds for the dot below as well as for the plain letter
// 'a', 0x0061.
struct DeadKeyCase {
    const char* name;
    std::uint32_t keysym;
    char32_t spacing;
};

void PrintTo(const DeadKeyCase& c, std::ostream* out) { *out << c.name; }

class DeadKeys : public ::testing::TestWithParam<DeadKeyCase> {};

TEST_P(DeadKeys, GiveTheirSpacingAccent) { EXPECT_EQ(deadKeySpacing(GetParam().keysym), GetParam().spacing); }

INSTANTIATE_TEST_SUITE_P(Cases, DeadKeys,
                         ::testing::Values(DeadKeyCase{"Grave", 0xfe50, U'`'}, DeadKeyCase{"Acute", 0xfe51, U'´'},
                                           DeadKeyCase{"Circumflex", 0xfe52, U'^'}, DeadKeyCase{"Tilde", 0xfe53, U'~'},
                                           DeadKeyCase{"Diaeresis", 0xfe57, U'¨'}, DeadKeyCase{"Cedilla", 0xfe5b, U'¸'},
                                           DeadKeyCase{"BelowDotHasNone", 0xfe60, 0},
                                           DeadKeyCase{"LetterIsNoDeadKey", 0x0061, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reads a whole bundled template from the source tree, byte for byte, so it can be compared as one
// string. A file that cannot be opened gives an empty string and no error here.
std::string fileText(const std::string& name) {
    std::ifstream in(std::string(ZU_SOURCE_DIR) + "/data/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct BundledCase {
    const char* name;
    const char* file;
    KeyLevels lsgt;  // what a pc105 keymap of the layout has there when the file has no such key
};

void PrintTo(const BundledCase& c, std::ostream* out) { *out << c.name; }

class BundledWrittenBack : public ::testing::TestWithParam<BundledCase> {
protected:
    // GoogleTest builds a new fixture for every case, so each file is read into a fresh table.
    KeyTable keyTable;
};

// Each key of the bundled file turned back into what its place sends; written out, they give the
// file again, so rows, indents, fingers and colours follow the bundled templates.
TEST_P(BundledWrittenBack, GivesTheBundledFileNumberForNumber) {
    const BundledCase& c = GetParam();
    std::string text = fileText(c.file);
    std::istringstream in(text);
    keyTable.read(in);
    // The board comes from the loaded file, because the spot of a place depends on it: the same
    // name can lie in another row or column on the other board.
    Board board = testing::loadedBoard(keyTable);
    LayoutKeys keys;
    for (int i = 0; i < keyPlaceCount; ++i) {
        int key = keyAt(keyTable, spotOf(keyPlaces[std::size_t(i)].name, board));
        // A negative index means that no key lies at the spot. LSGT is the one place allowed to be
        // absent; for any other the test stops here, before the index is used on entries.
        if (key < 0) {
            ASSERT_EQ(keyPlaces[std::size_t(i)].name, "LSGT");
            keys[std::size_t(i)] = c.lsgt;
            continue;
        }
        // A key owns two entries in a row, the unshifted one first: key 5 has entries 10 and 11.
        const KeyEntry* pair = &keyTable.entries[2 * key];
        // Form 0 marks a key that shows one symbol, which is handed back as the letter flag, so
        // templateKeyOf can arrive at one symbol again.
        keys[std::size_t(i)] = {cp437ToUnicode(std::uint8_t(pair[0].code)), cp437ToUnicode(std::uint8_t(pair[1].code)),
                                pair[0].form == 0};
    }
    EXPECT_EQ(layoutTemplate(keys), text);
}

// us.key has no LSGT key, so the row supplies '<' and '>'. '<' is also the shifted symbol of the
// comma key, which makes the board rule choose ansi and leave the key out of the written text
// again.
INSTANTIATE_TEST_SUITE_P(Templates, BundledWrittenBack,
                         ::testing::Values(BundledCase{"UnitedKingdom", "uk.key", {}},
                                           BundledCase{"UnitedStates", "us.key", {U'<', U'>'}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zu
