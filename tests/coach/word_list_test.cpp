// Words taken from files of any content: what is kept, what is left out, and the limits that
// keep a huge or strange file from costing more than a bounded read.
#include "coach/word_list.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zu::coach {
namespace {

using Words = std::vector<std::string>;

// Starts from an empty list on each call, so the limits tested below are met by these bytes alone.
Words wordsOf(const std::string& bytes) {
    WordList list;
    std::istringstream in(bytes);
    list.read(in);
    return list.words();
}

// The bytes are a std::string because one case holds a NUL, and so gives its length of 8; built
// from the bare literal, it would end after "ab".
struct ReadCase {
    const char* name;
    std::string bytes;
    Words expected;
};

class WordListReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(WordListReadTest, KeepsPlainLowerCaseWords) { EXPECT_EQ(wordsOf(GetParam().bytes), GetParam().expected); }

// Expected words are in alphabet order, whatever their order in the bytes. A token with a stray
// byte inside is dropped whole, never split: "well-known" gives neither half. The longest word
// kept has 20 letters, a to t. The raw token has a limit too, applied before its ends are
// stripped, so a short word behind a long run of brackets is lost.
const ReadCase readCases[] = {
    {"OneWordALine", "pear\napple\nplum\n", {"apple", "pear", "plum"}},
    {"CapitalisedLeftOut", "Paris\nparis\nApple\nNASA\n", {"paris"}},
    {"PossessiveLeftOut", "cat's\ncat\n", {"cat"}},
    {"PunctuationAtTheEndsStripped", "(dog), cat. \"bird\"! --fish--", {"bird", "cat", "dog", "fish"}},
    {"PunctuationInsideLeftOut", "well-known e-mail it's", {}},
    {"DigitsLeftOut", "mp3 route66 ok", {"ok"}},
    {"SingleLettersLeftOut", "a i x ox", {"ox"}},
    {"LongestKeptOneMoreLeftOut", "abcdefghijklmnopqrst abcdefghijklmnopqrstu", {"abcdefghijklmnopqrst"}},
    {"TokenPastTheLimitLeftOutEvenIfStripped", "((((((((((((((((((((((((((((((((word))))", {}},
    {"BytesAbove127LeftOut", "caf\xc3\xa9 na\xefve plain", {"plain"}},
    {"NulInsideLeftOut", std::string("ab\0cd ef", 8), {"ef"}},
    {"CarriageReturnsAreSpace", "one\r\ntwo\r\n", {"one", "two"}},
    {"TabsAndFormFeedsAreSpace", "red\tgreen\fblue\vgrey", {"blue", "green", "grey", "red"}},
    {"EachWordOnce", "the cat the hat the", {"cat", "hat", "the"}},
    {"NoLastNewline", "first\nlast", {"first", "last"}},
    {"Empty", "", {}},
    {"OnlySpace", " \n\n\t ", {}},
};

INSTANTIATE_TEST_SUITE_P(Files, WordListReadTest, ::testing::ValuesIn(readCases),
                         [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// Ten MiB of one letter. Finding "after" shows that reading picks up again at the next space,
// which needs maxBytesRead to be larger than all these bytes together.
TEST(WordListLimits, AHugeTokenIsDroppedWithoutHoldingIt) {
    std::string bytes = "before " + std::string(10u << 20, 'a') + " after";
    EXPECT_EQ(wordsOf(bytes), (Words{"after", "before"}));
}

// With "early" in front, the spaces run five bytes past the limit, so "late" lies wholly beyond
// it.
TEST(WordListLimits, NothingPastTheReadLimitIsRead) {
    std::string bytes = "early" + std::string(maxBytesRead, ' ') + "late";
    EXPECT_EQ(wordsOf(bytes), (Words{"early"}));
}

// The word and the spaces take up maxBytesRead - 3 bytes, so the limit falls after "cut". Those
// three letters would pass as a word and must not be kept.
TEST(WordListLimits, AWordCutByTheReadLimitIsNoWord) {
    std::string bytes = "whole" + std::string(maxBytesRead - 8, ' ') + "cutoff";
    EXPECT_EQ(wordsOf(bytes), (Words{"whole"}));
}

// Ten words more than the limit. At six bytes a word, maxBytesRead must have room for maxWords of
// them, or the bytes would run out first.
TEST(WordListLimits, WordsStopAtTheWordLimit) {
    std::string bytes;
    for (std::size_t i = 0; i < maxWords + 10; ++i) {
        // Every word distinct: five letters spelling i in base 26.
        std::string word(5, 'a');
        // Fills from the last letter backwards: 27 gives "aaabb". Five letters stay distinct up to
        // 26^5, or 11,881,376 words, so maxWords must stay below that.
        for (std::size_t n = i, k = 0; k < 5; ++k, n /= 26) word[4 - k] = char('a' + n % 26);
        bytes += word + "\n";
    }
    EXPECT_EQ(wordsOf(bytes).size(), maxWords);
}

// A second read adds to the list, and the order and the dropping of repeats hold across both
// files, as "root" shows.
TEST(WordListRead, TwoFilesMakeOneListEachWordOnce) {
    WordList list;
    std::istringstream first("tree leaf root"), second("root bark leaf");
    list.read(first);
    list.read(second);
    EXPECT_EQ(list.words(), (Words{"bark", "leaf", "root", "tree"}));
}

TEST(LettersByFrequency, CountsEveryOccurrenceThenAlphabetOrder) {
    WordList list;
    // e four times, t twice, a and l once each (ties in alphabet order), the rest not at all.
    std::istringstream in("eel tee ta");
    list.read(in);
    EXPECT_EQ(list.lettersByFrequency(), "etalbcdfghijkmnopqrsuvwxyz");
}

// Letters never seen still appear, so the order has all 26 even with no words.
TEST(LettersByFrequency, AnEmptyListGivesTheAlphabet) {
    EXPECT_EQ(WordList().lettersByFrequency(), "abcdefghijklmnopqrstuvwxyz");
}

}  // namespace
}  // namespace zu::coach
