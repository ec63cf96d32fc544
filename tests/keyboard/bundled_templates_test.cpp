// The templates shipped in data/: they load whole, fit the screen beside the hands at both
// placements, and give every letter, digit and printable symbol a key and a finger.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "keyboard/hands.h"
#include "keyboard/key_table.h"
#include "keyboard/keyboard.h"
#include "tests/support/script.h"

namespace zu {
namespace {

// Each test runs once for each template, with a fresh fixture that reads the file into a KeyTable
// before the test body starts. The table stores two entries for each key, at 2k and 2k + 1, while
// fingers are stored once for each key; halving an entry's index therefore gives its key. The
// position test builds a keyboard and hands on a scripted console, and the others mostly check the
// table itself.
struct Bundled {
    const char* name;
    const char* file;
    int keys;
};

// The keyboard's origin and the hands' base row have to move together, since the test checks that
// the two do not overlap.
struct Placement {
    int keyboardX, keyboardY, handsBaseY;
};

// The practice screens and the intro.
constexpr Placement placements[] = {{2, 10, 20}, {3, 12, 23}};

class BundledTemplateTest : public ::testing::TestWithParam<Bundled> {
protected:
    void SetUp() override {
        // The path starts at the source tree, so the test does not depend on the directory it is
        // run from.
        std::ifstream in(std::string(ZU_SOURCE_DIR) + "/data/" + GetParam().file);
        ASSERT_TRUE(in.is_open());
        keyTable.read(in);
        // The last number, the right little finger's colour, was read and nothing follows.
        ASSERT_FALSE(in.fail());
        in >> std::ws;
        // ws swallows trailing blanks and newlines first, so the end is reached only if no further
        // text follows the last number.
        EXPECT_TRUE(in.eof());
    }
    // find gives the index of a symbol's entry, or a negative number if the template lacks it.
    // Entries 6 and 7 both belong to key 3.
    int fingerOf(int c) const {
        int entry = keyTable.find(c);
        return entry < 0 ? noFinger : keyTable.keyFinger[entry / 2];
    }

    script::Session session;
    Console& console = session.console;
    KeyTable keyTable;
};

TEST_P(BundledTemplateTest, HoldsItsKeys) { EXPECT_EQ(keyTable.keyCount, 2 * GetParam().keys); }

TEST_P(BundledTemplateTest, EveryKeyHasItsOwnCellOnTheScreenClearOfTheHands) {
    for (const Placement& p : placements) {
        SCOPED_TRACE("keyboard at " + std::to_string(p.keyboardX) + "," + std::to_string(p.keyboardY));
        // Sharing one session would leave the first placement's hands on the screen when the
        // second is checked.
        script::Session placed;  // a blank screen for each placement
        Keyboard keys(placed.console, keyTable, std::int16_t(p.keyboardX), std::int16_t(p.keyboardY));
        Hands hands(placed.console, keyTable, 2, std::int16_t(p.handsBaseY), 79, std::int16_t(p.handsBaseY));
        hands.drawHands();
        std::map<std::pair<int, int>, int> owner;  // cell -> key
        for (int i = 0; i < keyTable.keyCount; ++i) {
            int x = keys.column(i), y = keys.row(i);
            // The limits are asserted, not just expected, because the check below reads the screen
            // at this cell.
            ASSERT_GE(x, 1) << "entry " << i;
            ASSERT_LE(x, 80) << "entry " << i;
            EXPECT_EQ(script::text(x, y, 1), " ") << "entry " << i << " on a finger at " << x << "," << y;
            // The two symbols of a key may share a cell. emplace keeps the first owner, so if the
            // cell is taken, that owner must be the same key: entries 6 and 7 agree on key 3, but
            // entry 8 there would fail.
            auto [it, fresh] = owner.emplace(std::make_pair(x, y), i / 2);
            EXPECT_TRUE(fresh || it->second == i / 2) << "entries " << i << " and key " << it->second;
        }
    }
}

TEST_P(BundledTemplateTest, EveryPrintableCharacterHasAKeyAndAFinger) {
    // 33 to 126 is printable ASCII without the space, which has a test of its own below.
    for (int c = 33; c <= 126; ++c) {
        int finger = fingerOf(c);
        EXPECT_TRUE((finger >= 1 && finger <= 4) || (finger >= 6 && finger <= 9))
            << "'" << char(c) << "' has finger " << finger;
    }
}

TEST_P(BundledTemplateTest, LettersAreOneSymbolKeysAndTheOthersTwoSymbols) {
    for (int k = 0; k < keyTable.keyCount / 2; ++k) {
        const KeyEntry& first = keyTable.entries[2 * k];
        bool letter = first.code >= 'a' && first.code <= 'z';
        EXPECT_EQ(first.form, letter ? 0 : 1) << "key " << k;
        if (letter) {
            // The capital must sit right after its small letter: for q, 113 - 97 + 65 = 81, which
            // is Q.
            EXPECT_EQ(keyTable.entries[2 * k + 1].code, first.code - 'a' + 'A') << "key " << k;
        }
    }
}

TEST_P(BundledTemplateTest, KeysShowTheColourOfTheirFinger) {
    for (int k = 0; k < keyTable.keyCount / 2; ++k) {
        // The expected colour is found in two steps, from key to finger and from finger to colour,
        // and both symbols of the key must carry it.
        int colour = keyTable.fingerColour[keyTable.keyFinger[k]];
        EXPECT_EQ(keyTable.keyColour[2 * k], colour) << "key " << k;
        EXPECT_EQ(keyTable.keyColour[2 * k + 1], colour) << "key " << k;
    }
    // A set drops duplicates, so two fingers sharing a colour would bring the size down to 7.
    std::set<int> keyFingers;
    for (int k = 0; k < keyTable.keyCount / 2; ++k) keyFingers.insert(keyTable.fingerColour[keyTable.keyFinger[k]]);
    EXPECT_EQ(keyFingers.size(), 8u) << "each of the eight fingers with keys has its own colour";
    // This covers every finger, including those without keys, since the hands are drawn with all
    // of them.
    for (int n = 0; n < fingerCount; ++n) EXPECT_GT(keyTable.fingerColour[n], 1) << "finger " << n << " on the blue background";
}

TEST_P(BundledTemplateTest, SpaceIsTheRightThumb) {
    Hands hands(console, keyTable, 2, 20, 79, 20);
    // Lighting another finger first shows that the space moves the light and does not just find it
    // there.
    hands.lightFingerFor('a');
    hands.lightFingerFor(' ');
    EXPECT_EQ(hands.lit(), spaceFinger);
}

INSTANTIATE_TEST_SUITE_P(Templates, BundledTemplateTest,
                         ::testing::Values(Bundled{"UnitedKingdom", "uk.key", 48}, Bundled{"UnitedStates", "us.key", 47}),
                         [](const ::testing::TestParamInfo<Bundled>& info) { return std::string(info.param.name); });

TEST(UnitedKingdomTemplate, PoundAndNotSignShareKeysWith3AndBackquote) {
    KeyTable keyTable;
    std::ifstream in(std::string(ZU_SOURCE_DIR) + "/data/uk.key");
    keyTable.read(in);
    // A key's second symbol is stored right after its first, so an index one higher means the same
    // key. 156 and 170 are the pound and not signs in the old PC character set.
    EXPECT_EQ(keyTable.find(156), keyTable.find('3') + 1);
    EXPECT_EQ(keyTable.find(170), keyTable.find('`') + 1);
    EXPECT_EQ(keyTable.find('@'), keyTable.find('\'') + 1);
    EXPECT_EQ(keyTable.find('~'), keyTable.find('#') + 1);
}

}  // namespace
}  // namespace zu
