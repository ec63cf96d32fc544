// Whatever lies on disk as the game text loads as words that fit a falling word, in bounded memory,
// reading no further than the 60 groups or 32767 words it keeps.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "console/random.h"
#include "game/word_source.h"
#include "tests/support/bad_files.h"
#include "tests/support/resource_use.h"
#include "tests/support/temp_folder.h"

namespace zu {
namespace {

constexpr std::uint64_t megabyte = 1 << 20;
constexpr std::uint64_t streamBuffer = 64 * 1024;

struct GameTextInput {
    const char* name;
    std::function<void()> make;  // makes zugame.txt
    int words;
    std::uint64_t mostBytesRead;
};
void PrintTo(const GameTextInput& c, std::ostream* os) { *os << c.name; }

std::function<void()> file(std::function<std::string()> content) {
    return [=] { testing::writeFile("zugame.txt", content()); };
}
std::function<void()> text(const std::string& content) {
    return file([=] { return content; });
}

class GameTextOnDisk : public ::testing::TestWithParam<GameTextInput> {};

TEST_P(GameTextOnDisk, LoadsWordsThatFitTheScreen) {
    testing::TempFolder folder;
    GetParam().make();
    std::uint64_t readBefore = testing::bytesReadSoFar();
    std::uint64_t residentBefore = testing::residentBytes();
    std::ifstream stream("zugame.txt", std::ios::binary);  // as the main menu opens it
    Random random;
    WordPlacement placement;
    WordSource source(random, placement, stream);
    source.loadWords();
    EXPECT_LE(testing::bytesReadSoFar() - readBefore, GetParam().mostBytesRead);
    EXPECT_LT(testing::residentBytes(), residentBefore + 4 * megabyte);
    EXPECT_EQ(source.totalWords(), GetParam().words);
    random.seed(1);
    int picked = 0;
    for (; picked < 100 && source.pickWord(); ++picked) {
        const FallingWord& word = source.newWord();
        EXPECT_GE(word.length, 1);
        EXPECT_LE(word.length, maxWordLength);
        EXPECT_GE(word.column, 1);
        EXPECT_LE(word.column + word.length, 80);
        for (int i = 0; i < word.length; ++i) EXPECT_GT(word.text[i], ' ');
    }
    EXPECT_EQ(picked, std::min(GetParam().words, 100));
}

INSTANTIATE_TEST_SUITE_P(
    Files, GameTextOnDisk,
    ::testing::Values(
        GameTextInput{"Empty", text(""), 0, streamBuffer}, GameTextInput{"OneByte", text("x"), 1, streamBuffer},
        GameTextInput{"OnlyNulBytes", text(std::string(4096, '\0')), 0, streamBuffer},
        GameTextInput{"OnlyCtrlZ", text("\x1a"), 0, streamBuffer},
        // Before the first Ctrl-Z, at offset 88, the random bytes hold ten runs above code 32, all
        // short enough to be words.
        GameTextInput{"TenMegabytesOfRandomBytes", file([] { return testing::randomBytes(10 * megabyte, 1); }), 10,
                      streamBuffer},
        // Pieces of 199 letters: words too long to fall, so none is kept, and all of it is read.
        GameTextInput{"TenMillionCharacterLine", file([] { return std::string(10'000'000, 'a'); }), 0,
                      10'000'000 + streamBuffer},
        GameTextInput{"TenMillionCharactersOfShortWords", file([] {
                          std::string words;
                          while (words.size() < 10'000'000) words += "ab ";
                          return words;
                      }),
                      maxTotalWords, maxTotalWords * 3 + streamBuffer},
        GameTextInput{"SeventyGroups", file([] {
                          std::string groups;
                          for (int g = 0; g < 70; ++g) groups += "w" + std::to_string(g) + "\n\n";
                          return groups;
                      }),
                      maxGroups, streamBuffer},
        GameTextInput{"Folder", [] { testing::makeFolder("zugame.txt"); }, 0, streamBuffer}),
    [](const ::testing::TestParamInfo<GameTextInput>& info) { return std::string(info.param.name); });

// Nothing in it ends a group or makes a word, so the whole gigabyte is read, a block at a time.
TEST(GameTextOnDisk, SparseGigabyteIsReadThroughInBoundedMemory) {
    testing::TempFolder folder;
    testing::makeSparseFile("zugame.txt", std::uint64_t(1) << 30);
    std::uint64_t residentBefore = testing::residentBytes();
    std::ifstream stream("zugame.txt", std::ios::binary);
    Random random;
    WordPlacement placement;
    WordSource source(random, placement, stream);
    source.loadWords();
    EXPECT_LT(testing::residentBytes(), residentBefore + megabyte);
    EXPECT_EQ(source.totalWords(), 0);
    EXPECT_FALSE(source.pickWord());
}

// The main menu does not get to open it; a source on the unopened stream holds no word.
TEST(GameTextOnDisk, UnreadableFileDoesNotOpenAndHoldsNoWord) {
    testing::TempFolder folder;
    testing::makeUnreadableFile("zugame.txt", "alpha beta\n");
    std::optional<std::string> seen = testing::asUnprivilegedUser([] {
        std::ifstream stream("zugame.txt", std::ios::binary);
        Random random;
        WordPlacement placement;
        WordSource source(random, placement, stream);
        source.loadWords();
        return std::string(stream.is_open() ? "open" : "closed") + " " + std::to_string(source.totalWords());
    });
    if (!seen) GTEST_SKIP() << "cannot give up root's right to read every file here";
    EXPECT_EQ(*seen, "closed 0");
}

}  // namespace
}  // namespace zu
