// Templates generated from the system's XKB data: keys at named places for a range of layouts, gb
// and us equal to the bundled templates, and every way a keymap can be missing.
#include "keyboard/system_keymap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "keyboard/key_table.h"
#include "tests/keyboard/key_places.h"
#include "tests/support/temp_folder.h"

namespace zu {
namespace {

using testing::keyAt;
using testing::loadedBoard;
using testing::spotOf;

// Test names may hold only letters, digits and underscores, so "us(dvorak)" becomes "us_dvorak"
// and "de" stays as it is.
std::string caseName(std::string text) {
    for (char& c : text)
        if (c == '(') c = '_';
    std::erase(text, ')');
    return text;
}

// The generated template of name, loaded into the key table; false when there is none.
bool loadLayout(KeyTable& keyTable, const LayoutName& name) {
    std::optional<LayoutKeys> keys = readSystemKeymap(name);
    if (!keys) return false;
    // A fresh table, so that nothing of a layout read earlier can show through in the results.
    keyTable = KeyTable{};
    std::istringstream in(layoutTemplate(*keys));
    keyTable.read(in);
    // A generated template that the key table cannot read counts as a failure too. fail() does not
    // mind the end of the text being reached, which good() would.
    return !in.fail();
}

// Base of the tests that need real keymaps. A skip in SetUp keeps the test body from running, so a
// build without libxkbcommon reports these tests as skipped and not as failed.
class SystemKeymapTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!systemKeymapsBuiltIn()) GTEST_SKIP() << "built without libxkbcommon";
    }
    std::vector<int> rowLengths() const {
        std::vector<int> lengths(4, 0);
        // Steps by two because each key has an unshifted and a shifted entry, and counts the key
        // once. Rows are numbered from 1, so row 1 goes to index 0.
        for (int e = 0; e < keyTable.usedEntries(); e += 2) ++lengths[std::size_t(keyTable.entries[e].row - 1)];
        return lengths;
    }

    KeyTable keyTable;
};

// place is the XKB name of the key, first and second are its code page 437 codes, where 0 means
// the code page has no such symbol, and finger is an index into fingerColour.
struct NamedKey {
    const char* place;
    int first, second;
    bool twoSymbols;
    int finger;
};

struct LayoutCase {
    const char* name;
    std::vector<int> rowLengths;
    std::vector<NamedKey> keys;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

// SystemKeymapTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class LayoutKeysAtPlaces : public SystemKeymapTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutKeysAtPlaces, SymbolsFingerAndColourOfEachNamedKey) {
    const LayoutCase& c = GetParam();
    // Both the optional from parseLayoutName and the table are used without a further check, so
    // each name in the cases must parse, and a layout that does not load ends the test here.
    ASSERT_TRUE(loadLayout(keyTable, *parseLayoutName(c.name)));
    EXPECT_EQ(rowLengths(), c.rowLengths);
    Board board = loadedBoard(keyTable);
    for (const NamedKey& k : c.keys) {
        SCOPED_TRACE(k.place);
        int key = keyAt(keyTable, spotOf(k.place, board));
        // A negative key must stop the test, as it would be used as an array index in the lines
        // below.
        ASSERT_GE(key, 0);
        EXPECT_EQ(keyTable.entries[2 * key].code, k.first);
        EXPECT_EQ(keyTable.entries[2 * key + 1].code, k.second);
        EXPECT_EQ(keyTable.entries[2 * key].form, k.twoSymbols ? 1 : 0);
        EXPECT_EQ(keyTable.keyFinger[key], k.finger);
        // keyColour is indexed by entry and keyFinger by key, so key 7 has its colour at 14 and
        // its finger at 7. The key must be drawn in the colour of the finger that types it.
        EXPECT_EQ(keyTable.keyColour[2 * key], keyTable.fingerColour[k.finger]);
    }
}

// Readable words for the twoSymbols column of the cases below.
constexpr bool one = false, two = true;
const std::vector<int> iso{13, 12, 12, 11}, ansi{13, 13, 11, 10};

// Fingers belong to the place and not to the letter: AD01 is typed by finger 4 whether it carries
// 'a' in fr or the apostrophe in us(dvorak). Dead keys appear as their spacing accents, so AD11 in
// fr gives '^' and then 0, as code page 437 has no diaeresis by itself.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutKeysAtPlaces,
    ::testing::Values(
        LayoutCase{"gb", iso, {{"AE03", '3', 156, two, 2}, {"BKSL", '#', '~', two, 9}, {"LSGT", '\\', '|', two, 4},
                               {"AB01", 'z', 'Z', one, 4}}},
        LayoutCase{"us", ansi, {{"AE02", '2', '@', two, 3}, {"BKSL", '\\', '|', two, 9}, {"AC11", '\'', '"', two, 9}}},
        LayoutCase{"de", iso, {{"AD06", 'z', 'Z', one, 6}, {"AB01", 'y', 'Y', one, 4}, {"AD11", 129, 154, one, 9},
                               {"AC10", 148, 153, one, 9}, {"AC11", 132, 142, one, 9}, {"AE11", 225, '?', two, 9},
                               {"TLDE", '^', 248, two, 4}, {"AE12", 0, '`', two, 9}, {"LSGT", '<', '>', two, 4}}},
        LayoutCase{"fr", iso, {{"AC01", 'q', 'Q', one, 4}, {"AD01", 'a', 'A', one, 4}, {"AE02", 130, '2', two, 3},
                               {"AC11", 151, '%', two, 9}, {"AD11", '^', 0, two, 9}, {"BKSL", '*', 230, two, 9},
                               {"AB10", '!', 21, two, 9}}},
        LayoutCase{"es", iso, {{"AC10", 164, 165, one, 9}, {"BKSL", 135, 128, one, 9}, {"AE12", 173, 168, two, 9},
                               {"TLDE", 167, 166, two, 4}, {"AC11", 0, 0, two, 9}}},
        LayoutCase{"se", iso, {{"AD11", 134, 143, one, 9}, {"AC10", 148, 153, one, 9}, {"TLDE", 21, 171, two, 4},
                               {"AE04", '4', 0, two, 1}}},
        LayoutCase{"us(dvorak)", ansi, {{"AC02", 'o', 'O', one, 3}, {"AC01", 'a', 'A', one, 4}, {"AD01", '\'', '"', two, 4},
                                        {"AC10", 's', 'S', one, 9}, {"AB10", 'z', 'Z', one, 9}, {"AE11", '[', '{', two, 9}}},
        LayoutCase{"us(colemak)", ansi, {{"AC02", 'r', 'R', one, 3}, {"AC04", 't', 'T', one, 1}, {"AC10", 'o', 'O', one, 9},
                                         {"AD10", ';', ':', two, 9}, {"AB06", 'k', 'K', one, 6}}}),
    [](const auto& info) { return caseName(info.param.name); });

struct BundledCase {
    const char* layout;
    const char* file;
};

void PrintTo(const BundledCase& c, std::ostream* out) { *out << c.layout; }

class GeneratedEqualsBundled : public SystemKeymapTest, public ::testing::WithParamInterface<BundledCase> {};

TEST_P(GeneratedEqualsBundled, KeyForKey) {
    ASSERT_TRUE(loadLayout(keyTable, {GetParam().layout, ""}));
    // Kept as a copy, because keyTable is cleared and read again from the bundled file just below.
    KeyTable generated = keyTable;

    keyTable = KeyTable{};
    std::ifstream in(std::string(ZU_SOURCE_DIR) + "/data/" + GetParam().file);
    keyTable.read(in);
    // Must match before the loop, which walks both tables with one index.
    ASSERT_EQ(generated.keyCount, keyTable.keyCount);
    for (int r = 1; r <= keyRows; ++r) EXPECT_EQ(generated.rowIndent[r], keyTable.rowIndent[r]) << "row " << r;
    for (int e = 0; e < keyTable.keyCount; ++e) {
        const KeyEntry &mine = generated.entries[e], &bundled = keyTable.entries[e];
        SCOPED_TRACE("row " + std::to_string(bundled.row) + " column " + std::to_string(bundled.column));
        EXPECT_EQ(mine.row, bundled.row);
        EXPECT_EQ(mine.column, bundled.column);
        EXPECT_EQ(mine.form, bundled.form);
        EXPECT_EQ(mine.code, bundled.code);
        EXPECT_EQ(generated.keyColour[e], keyTable.keyColour[e]);
        // Both entries of a key share one finger, hence e / 2: entries 10 and 11 belong to key 5.
        EXPECT_EQ(generated.keyFinger[e / 2], keyTable.keyFinger[e / 2]);
    }
    for (int n = 0; n < fingerCount; ++n) EXPECT_EQ(generated.fingerColour[n], keyTable.fingerColour[n]) << "finger " << n;
}

INSTANTIATE_TEST_SUITE_P(Layouts, GeneratedEqualsBundled,
                         ::testing::Values(BundledCase{"gb", "uk.key"}, BundledCase{"us", "us.key"}),
                         [](const auto& info) { return std::string(info.param.layout); });

// Sets XKB_CONFIG_ROOT for one test and puts the caller's back.
class DataFolderOverride {
public:
    // With no folder given the variable stays as the caller had it, which is how the cases with
    // the system's own data run.
    explicit DataFolderOverride(const std::optional<std::string>& folder) {
        const char* old = std::getenv("XKB_CONFIG_ROOT");
        // Copied into a string before setenv runs, since the pointer from getenv may no longer
        // hold the old value afterwards.
        if (old) previous = old;
        if (folder) setenv("XKB_CONFIG_ROOT", folder->c_str(), 1);
    }
    ~DataFolderOverride() {
        // An unset variable and an empty one are different states, so the first is put back with
        // unsetenv and the second by setting an empty string.
        if (previous)
            setenv("XKB_CONFIG_ROOT", previous->c_str(), 1);
        else
            unsetenv("XKB_CONFIG_ROOT");
    }

private:
    std::optional<std::string> previous;
};

// Where XKB_CONFIG_ROOT points during a case: system leaves it alone, and the others lead to a
// path that does not exist, to a plain file and to a folder with nothing in it.
enum class DataFolder { system, missing, aFile, empty };

struct MissingCase {
    const char* name;
    const char* layout;
    DataFolder folder;
};

void PrintTo(const MissingCase& c, std::ostream* out) { *out << c.name; }

class NoKeymap : public SystemKeymapTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(NoKeymap, GivesNoKeys) {
    const MissingCase& c = GetParam();
    testing::TempFolder scratch;
    // Stays without a value for DataFolder::system, which tells DataFolderOverride to change
    // nothing.
    std::optional<std::string> root;
    if (c.folder == DataFolder::missing) root = scratch.path() + "/no-such-folder";
    if (c.folder == DataFolder::aFile) {
        scratch.write("xkb", "not a folder\n");
        root = scratch.path() + "/xkb";
    }
    if (c.folder == DataFolder::empty) {
        std::filesystem::create_directory(scratch.path() + "/xkb");
        root = scratch.path() + "/xkb";
    }
    // Needs a name, as an unnamed temporary would put the variable back before the next line.
    // Declared after scratch, it is destroyed first, so the environment is restored while the
    // scratch folder object still exists.
    DataFolderOverride override(root);
    EXPECT_FALSE(readSystemKeymap(*parseLayoutName(c.layout)).has_value());
}

// The unknown names run against the system's data, so the name alone is the reason for no keymap.
// The folder cases ask for "de", which loads in the tests above, so there the folder is the
// reason.
INSTANTIATE_TEST_SUITE_P(Cases, NoKeymap,
                         ::testing::Values(MissingCase{"UnknownLayout", "xx", DataFolder::system},
                                           MissingCase{"UnknownVariant", "us(nonexistent)", DataFolder::system},
                                           MissingCase{"DataFolderMissing", "de", DataFolder::missing},
                                           MissingCase{"DataFolderIsAFile", "de", DataFolder::aFile},
                                           MissingCase{"DataFolderEmpty", "de", DataFolder::empty}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zu
