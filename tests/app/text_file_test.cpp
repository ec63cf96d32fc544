// Text files as the modes read them: UTF-8 converted from the first byte to the last and again
// after a rewind, every other file byte for byte, the 64 KiB that decide, and line lengths that
// count converted characters.
#include "app/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "console/random.h"
#include "game/word_source.h"
#include "practice/line_table.h"
#include "tests/support/temp_folder.h"

namespace zu {
namespace {

// Stream buffer iterators skip no white space, so line ends and blanks come through for exact
// comparison.
std::string readAll(std::istream& in) {
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Plain ASCII that fills the deciding window exactly: whatever a test appends lies outside it. The
// cases below build on this constant, so it must stay defined before them.
const std::string window(utf8SniffBytes, 'a');
const std::string eAcute = "\xC3\xA9";

class TextFileTest : public ::testing::Test {
protected:
    // Works on the fixture's one TextFile, so a second call in the same test reopens an object
    // already used.
    std::string readBack(const std::string& content) {
        folder.write("t.txt", content);
        EXPECT_TRUE(file.open("t.txt"));
        return readAll(file);
    }

    testing::TempFolder folder;
    TextFile file;
};

// The byte order mark disappears, curly quotes become straight ones, é becomes the single byte
// 0x82 and the dash a hyphen, while CR LF stays. The second read must drop the mark and convert
// again from the start.
TEST_F(TextFileTest, Utf8IsConvertedAndTheRewindGivesTheSameText) {
    const std::string expected = "\"quotes\", caf\x82 - done\r\n";
    EXPECT_EQ(readBack("\xEF\xBB\xBF“quotes”, café — done\r\n"), expected);
    EXPECT_TRUE(file.readAsUtf8());
    file.clear();
    file.seekg(0);
    EXPECT_EQ(readAll(file), expected);
}

struct BytesCase {
    const char* name;
    std::string content;
};

// One invalid byte within the window is enough to keep the whole file unconverted: in
// InvalidAfterUtf8 the valid C3 A9 before it also stays two bytes. Literals are split where the
// next character is a hex digit, which the escape would otherwise swallow.
const BytesCase byteForByteCases[] = {
    {"Ascii", "plain text\r\nsecond line\x1A"},
    {"Latin1", "caf\xE9 cr\xE8me\n"},
    {"Cp437", "\xC9\xCD\xBB caf\x82 \x9C" "5\n"},
    {"InvalidAfterUtf8", "caf\xC3\xA9 caf\xE9\n"},
    {"Utf8OnlyAfterTheWindow", window + eAcute},
    {"Empty", ""},
};

class TextFileBytes : public TextFileTest, public ::testing::WithParamInterface<BytesCase> {};

TEST_P(TextFileBytes, ReadsEveryByteAsItIs) {
    EXPECT_EQ(readBack(GetParam().content), GetParam().content);
    EXPECT_FALSE(file.readAsUtf8());
}

INSTANTIATE_TEST_SUITE_P(TextFile, TextFileBytes, ::testing::ValuesIn(byteForByteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The é at the start settles the file as UTF-8. The 0xFF comes after the window, too late to
// change that, so it is replaced instead.
TEST_F(TextFileTest, AnInvalidByteAfterTheWindowBecomesAQuestionMark) {
    EXPECT_EQ(readBack(eAcute + window + "\xFF" "b"), "\x82" + window + "?b");
}

TEST_F(TextFileTest, ASequenceCutByTheWindowStillCounts) {
    // With a window of 65536 bytes, start is 2 + 65533 = 65535 long. The next é then has its first
    // byte as the window's last and its second byte just outside.
    const std::string start = eAcute + std::string(utf8SniffBytes - 3, 'a');
    EXPECT_EQ(readBack(start + eAcute + "z"), "\x82" + start.substr(2) + "\x82z");
    EXPECT_TRUE(file.readAsUtf8());
}

// The two bytes left of a three-byte sequence give one question mark, not two.
TEST_F(TextFileTest, AFileCutInsideItsLastCharacterEndsWithAQuestionMark) {
    EXPECT_EQ(readBack("caf" + eAcute + " \xE2\x80"), "caf\x82 ?");
}

TEST_F(TextFileTest, OnlyRegularFilesOpenAndAClosedFileReadsEmpty) {
    std::filesystem::create_directory("folder");
    EXPECT_FALSE(file.open("folder"));
    EXPECT_FALSE(file.open("missing.txt"));
    EXPECT_FALSE(file.is_open());
    EXPECT_EQ(readAll(file), "");
}

TEST_F(TextFileTest, ReopeningAnotherFileDecidesAgain) {
    EXPECT_EQ(readBack("caf" + eAcute), "caf\x82");
    EXPECT_EQ(readBack("caf\xE9"), "caf\xE9");
}

// The 80 accents are 160 bytes but 80 characters, so they split into lines of 78 and 2; the quoted
// q makes the third.
TEST_F(TextFileTest, SampleLinesCountConvertedCharacters) {
    std::string accents;
    for (int i = 0; i < 80; ++i) accents += eAcute;
    folder.write("t.txt", accents + "\n“q”\n");
    ASSERT_TRUE(file.open("t.txt"));
    LineTable table(file);
    table.loadLines();
    ASSERT_EQ(table.count(), 3);
    EXPECT_EQ(std::string(table.line(0)), std::string(78, '\x82'));
    EXPECT_EQ(std::string(table.line(1)), std::string(2, '\x82'));
    EXPECT_EQ(std::string(table.line(2)), "\"q\"");
}

// The 19 accents take 38 bytes and still count as a word that fits; 20 are too many and are
// dropped. With the four-letter word, two remain.
TEST_F(TextFileTest, GameWordsCountConvertedCharacters) {
    std::string longest, tooLong;
    for (int i = 0; i < 19; ++i) longest += eAcute;
    tooLong = longest + eAcute;
    folder.write("t.txt", longest + " " + tooLong + " caf" + eAcute + "\n");
    ASSERT_TRUE(file.open("t.txt"));
    Random random;
    WordPlacement placement;
    WordSource words(random, placement, file);
    words.loadWords();
    EXPECT_EQ(words.totalWords(), 2);
}

}  // namespace
}  // namespace zu
