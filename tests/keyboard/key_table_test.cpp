// The template reader and key lookup: rows, kinds, short and faulty files, surplus keys.
#include "keyboard/key_table.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zu {
namespace {


// Rows with the given key counts; key k (over the whole file) has codes 33+k and 200+k, is a
// two-symbol key of finger k % 10 and has colours k % 16 and (k+1) % 16. Finger colours are 2-11.
std::string numberedTemplate(const std::vector<int>& counts) {
    std::ostringstream out;
    // The four row indents come before any key.
    out << "1 2 3 4\n";
    int k = 0;
    for (int count : counts) {
        out << count << '\n';
        for (int c = 0; c < count; ++c) out << 33 + k + c << ' ' << 200 + k + c << ' ' << 10 + (k + c) % 10 << '\n';
        // A row's colour pairs follow all of its keys instead of standing beside each one, which
        // is why there are two loops. k moves on only after both, so a key's codes and colours are
        // worked out from the same number.
        for (int c = 0; c < count; ++c) out << (k + c) % 16 << ' ' << (k + c + 1) % 16 << '\n';
        k += count;
    }
    out << "2 3 4 5 6 7 8 9 10 11\n";
    return out.str();
}

class KeyTableTest : public ::testing::Test {
protected:
    // Reads into the table as it stands, without clearing it, so a second load in one test shows
    // what the first has left behind.
    void load(const std::string& text) {
        std::istringstream in(text);
        keyTable.read(in);
    }
    void expectFingerColours(const std::vector<int>& expected) const {
        for (int n = 0; n < fingerCount; ++n)
            EXPECT_EQ(keyTable.fingerColour[n], expected[std::size_t(n)]) << "finger " << n;
    }

    KeyTable keyTable;
};

TEST_F(KeyTableTest, RowsOf13_12_11_10KeysFill92Entries) {
    load(numberedTemplate({13, 12, 11, 10}));
    // keyCount counts entries, two to a key: 13 + 12 + 11 + 10 = 46 keys make 92. This holds for
    // one-symbol keys too.
    EXPECT_EQ(keyTable.keyCount, 92);
    // Rows are numbered from 1, in rowIndent as in the entries.
    for (int r = 1; r <= keyRows; ++r) EXPECT_EQ(keyTable.rowIndent[r], r);

    const KeyEntry& first = keyTable.entries[0];
    EXPECT_EQ(first.row, 1);
    EXPECT_EQ(first.column, 1);
    EXPECT_EQ(first.code, 33);
    // Key 25 is the first of row 3.
    EXPECT_EQ(keyTable.entries[50].row, 3);
    EXPECT_EQ(keyTable.entries[50].column, 1);
    // Entries 50 and 51 are the two halves of key 25, so the second code is 200 + 25.
    EXPECT_EQ(keyTable.entries[51].code, 225);

    // Entries 90 and 91 belong to key 45. The first three rows hold 36 keys, which makes it the
    // tenth of row 4, with codes 33 + 45 = 78 and 200 + 45 = 245.
    const KeyEntry& lastFirst = keyTable.entries[90];
    const KeyEntry& lastSecond = keyTable.entries[91];
    EXPECT_EQ(lastFirst.row, 4);
    EXPECT_EQ(lastFirst.column, 10);
    EXPECT_EQ(lastSecond.row, 4);
    EXPECT_EQ(lastSecond.column, 10);
    EXPECT_EQ(lastFirst.code, 78);
    EXPECT_EQ(lastSecond.code, 245);
    EXPECT_EQ(lastFirst.form, 1);
    EXPECT_EQ(lastSecond.form, 2);
    // Fingers are stored per key and colours per entry, so the index is 45 here but 90 and 91
    // below. The colours are 45 % 16 = 13 and 46 % 16 = 14.
    EXPECT_EQ(keyTable.keyFinger[45], 5);
    EXPECT_EQ(keyTable.keyColour[90], 13);
    EXPECT_EQ(keyTable.keyColour[91], 14);
    expectFingerColours({2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
}

// What one kind number should give. Form 0 marks an entry of a one-symbol key; forms 1 and 2 are
// the left and right symbols of a two-symbol key.
struct KindCase {
    const char* name;
    int kind;
    int firstForm;
    int secondForm;
    int finger;
};

class KindNumberTest : public KeyTableTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindNumberTest, GivesFormsAndFinger) {
    const KindCase& c = GetParam();
    // One key in row 1 with the kind under test, then three empty rows. The finger colours are
    // left out, as they play no part here.
    load("0 0 0 0\n1\n97 65 " + std::to_string(c.kind) + "\n4 5\n0\n0\n0\n");
    EXPECT_EQ(keyTable.keyCount, 2);
    EXPECT_EQ(keyTable.entries[0].form, c.firstForm);
    EXPECT_EQ(keyTable.entries[1].form, c.secondForm);
    EXPECT_EQ(keyTable.keyFinger[0], c.finger);
    EXPECT_EQ(keyTable.keyColour[0], 4);
    EXPECT_EQ(keyTable.keyColour[1], 5);
}

// The last digit is the finger, and anything in front of it makes a two-symbol key: 25 gives
// finger 5 with two symbols, 5 the same finger with one. A minus sign takes the finger away but
// leaves the symbol count, so -15 still has forms 1 and 2.
INSTANTIATE_TEST_SUITE_P(Kinds, KindNumberTest,
                         ::testing::Values(KindCase{"TwoSymbolsFinger5", 25, 1, 2, 5},
                                           KindCase{"OneSymbolFinger5", 5, 0, 0, 5},
                                           KindCase{"OneSymbolThumb", 0, 0, 0, 0},
                                           KindCase{"TwoSymbolsLeftLittle", 14, 1, 2, 4},
                                           KindCase{"HundredsAreTwoSymbols", 109, 1, 2, 9},
                                           KindCase{"NegativeOneSymbolHasNoFinger", -3, 0, 0, noFinger},
                                           KindCase{"NegativeTwoSymbolsHasNoFinger", -15, 1, 2, noFinger}),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST_F(KeyTableTest, MissingFingerColoursStayLightCyan) {
    load("0 0 0 0  1  97 65 4  12 12  0  0  0  14 14 14");
    EXPECT_EQ(keyTable.keyCount, 2);
    EXPECT_EQ(keyTable.entries[1].code, 65);
    EXPECT_EQ(keyTable.keyColour[1], 12);
    // The file ends after three finger colours, and the other seven keep the default 11.
    expectFingerColours({14, 14, 14, 11, 11, 11, 11, 11, 11, 11});
}

TEST_F(KeyTableTest, EmptyRowAddsNothingAndTheNextCountFollows) {
    // The empty row has no key or colour lines at all, so the 2 after its 0 is already the count
    // of row 2.
    load("0 0 0 0  0  2  113 81 4  119 87 3  10 10  11 11  0  0  1 2 3 4 5 6 7 8 9 10");
    EXPECT_EQ(keyTable.keyCount, 4);
    EXPECT_EQ(keyTable.entries[0].row, 2);
    EXPECT_EQ(keyTable.entries[0].column, 1);
    EXPECT_EQ(keyTable.entries[2].row, 2);
    EXPECT_EQ(keyTable.entries[2].column, 2);
    EXPECT_EQ(keyTable.entries[2].code, 119);
    EXPECT_EQ(keyTable.keyColour[2], 11);
    // Getting all ten right shows that the reader did not lose its place after the empty row.
    expectFingerColours({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}

TEST_F(KeyTableTest, NegativeRowCountIsAnEmptyRow) {
    // Were -3 taken as anything but an empty row, the 1 behind it would not be read as the count
    // of row 2.
    load("0 0 0 0  -3  1  97 65 4  12 12  0  0  1 2 3 4 5 6 7 8 9 10");
    EXPECT_EQ(keyTable.keyCount, 2);
    EXPECT_EQ(keyTable.entries[0].row, 2);
    EXPECT_EQ(keyTable.entries[0].code, 97);
    expectFingerColours({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}

TEST_F(KeyTableTest, TruncatedFileCountsTheDeclaredKeysAndKeepsTheRest) {
    // Row 1 declares three keys, but the numbers stop inside the second one, before its kind.
    load("1 2 3 4  3  49 33 14  50 64");
    EXPECT_EQ(keyTable.keyCount, 6);
    EXPECT_EQ(keyTable.entries[0].code, 49);
    EXPECT_EQ(keyTable.entries[1].code, 33);
    EXPECT_EQ(keyTable.entries[2].code, 50);
    EXPECT_EQ(keyTable.entries[3].code, 64);
    // The third key gets its row and column from the declared count alone; its code stays 0 as no
    // number was left for it.
    EXPECT_EQ(keyTable.entries[4].row, 1);
    EXPECT_EQ(keyTable.entries[4].column, 3);
    EXPECT_EQ(keyTable.entries[4].code, 0);
    EXPECT_EQ(keyTable.keyColour[0], 0);
    expectFingerColours({11, 11, 11, 11, 11, 11, 11, 11, 11, 11});
}

// A piece of text that cannot be read as a 16-bit number, put where the first code of the second
// key belongs.
struct BadNumberCase {
    const char* name;
    const char* bad;
};

class BadNumberTest : public KeyTableTest, public ::testing::WithParamInterface<BadNumberCase> {};

// The bad number and every number after it are failed reads.
TEST_P(BadNumberTest, StopsTheReadingThere) {
    // Good numbers follow the bad one on purpose. If the reader skipped it and went on, 64 would
    // turn up as a code and the finger colours would be 1 to 10.
    load(std::string("0 0 0 0  2  49 33 14  ") + GetParam().bad + " 64 13  12 12  13 13  0 0 0  1 2 3 4 5 6 7 8 9 10");
    // Both declared keys count, although only the first was read whole.
    EXPECT_EQ(keyTable.keyCount, 4);
    EXPECT_EQ(keyTable.entries[1].code, 33);
    EXPECT_EQ(keyTable.keyFinger[0], 4);
    EXPECT_EQ(keyTable.entries[2].code, 0);
    EXPECT_EQ(keyTable.entries[3].code, 0);
    EXPECT_EQ(keyTable.keyColour[0], 0);
    expectFingerColours({11, 11, 11, 11, 11, 11, 11, 11, 11, 11});
}

// Some cases are no number at all, others are numbers outside -32768 to 32767; both end the
// reading in the same way.
INSTANTIATE_TEST_SUITE_P(Numbers, BadNumberTest,
                         ::testing::Values(BadNumberCase{"Letter", "x"}, BadNumberCase{"Above16Bits", "70000"},
                                           BadNumberCase{"Below16Bits", "-40000"},
                                           BadNumberCase{"Huge", "99999999999999999999999"},
                                           BadNumberCase{"EndOfFileByte", "\x1a"}),
                         [](const ::testing::TestParamInfo<BadNumberCase>& info) { return std::string(info.param.name); });

TEST_F(KeyTableTest, KeysPastThe52ndAreReadButNotKept) {
    // 61 keys are declared and 52 fit. The empty row and the last key come after the table is
    // full, so they must be read past without being stored.
    load(numberedTemplate({30, 30, 0, 1}));
    EXPECT_EQ(keyTable.keyCount, maxKeyEntries);
    // Key 51, the 22nd of row 2, is the last one kept.
    EXPECT_EQ(keyTable.entries[102].row, 2);
    EXPECT_EQ(keyTable.entries[102].column, 22);
    EXPECT_EQ(keyTable.entries[102].code, 84);
    EXPECT_EQ(keyTable.entries[103].code, 251);
    // 51 % 10 = 1 for the finger, and 51 % 16 = 3 and 52 % 16 = 4 for the colours.
    EXPECT_EQ(keyTable.keyFinger[51], 1);
    EXPECT_EQ(keyTable.keyColour[102], 3);
    EXPECT_EQ(keyTable.keyColour[103], 4);
    for (int r = 1; r <= keyRows; ++r) EXPECT_EQ(keyTable.rowIndent[r], r);
    // 33 + 52 is the first code of key 52, the first one dropped.
    EXPECT_EQ(keyTable.find(33 + 52), -1);
    // The finger colours stand behind the surplus keys, so they come out right only if those keys'
    // numbers were consumed.
    expectFingerColours({2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
}

TEST_F(KeyTableTest, ManyHugeRowsEndWithAFullTable) {
    // The count is the largest signed 16-bit number, while only one key follows. Reading must stop
    // at the table's limit instead of writing on for the declared count.
    load("0 0 0 0  32767 65 66 4");
    EXPECT_EQ(keyTable.keyCount, maxKeyEntries);
    EXPECT_EQ(keyTable.entries[0].code, 65);
    // The last place in the table is key 52 of row 1, numbered although the file holds no codes
    // for it.
    EXPECT_EQ(keyTable.entries[103].row, 1);
    EXPECT_EQ(keyTable.entries[103].column, 52);
}

TEST_F(KeyTableTest, LookupFindsTheFirstKeyListed) {
    // 'a' stands in entries 0 and 3, 'A' in entries 1 and 4. The lower index must win, and find
    // returns an entry index, not a key number.
    load("0 0 0 0  3  97 65 4  120 97 12  65 66 15  1 1 2 2 3 3  0 0 0");
    EXPECT_EQ(keyTable.find('a'), 0);
    EXPECT_EQ(keyTable.find('A'), 1);
    EXPECT_EQ(keyTable.find('x'), 2);
    EXPECT_EQ(keyTable.find('B'), 5);
    EXPECT_EQ(keyTable.find('z'), -1);
}

TEST_F(KeyTableTest, LookupSearchesOnlyEntriesInUse) {
    load("0 0 0 0  2  97 65 4  98 66 1  0 0 0 0  0 0 0");
    load("0 0 0 0  1  99 67 2  0 0  0 0 0");
    EXPECT_EQ(keyTable.keyCount, 2);
    // The second, shorter load leaves the old entry in place behind keyCount. 'b' is therefore
    // still in the array, and only the limit on the search keeps it from being found.
    EXPECT_EQ(keyTable.entries[2].code, 98);
    EXPECT_EQ(keyTable.find('b'), -1);
    EXPECT_EQ(keyTable.find('c'), 0);
}

}  // namespace
}  // namespace zu
