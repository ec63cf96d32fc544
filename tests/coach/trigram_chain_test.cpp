// Pseudo-words from the trigram chain: only allowed letters, plausible lengths, the trigrams of
// the word list where it has them, and words even from no word list at all.
#include "coach/trigram_chain.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "console/random.h"
#include "tests/coach/drill_words.h"

namespace zu::coach {
namespace {

constexpr int wordsMade = 2000;

bool onlyLettersOf(const std::string& word, LetterMask allowed) { return (maskOf(word) & ~allowed) == 0; }

struct AllowedCase {
    const char* name;
    std::string letters;
};

class TrigramChainLettersTest : public ::testing::TestWithParam<AllowedCase> {};

TEST_P(TrigramChainLettersTest, MakesWordsOfTheAllowedLettersOfPlausibleLength) {
    TrigramChain chain(coach_test::drillWordList().words());
    Random random;
    random.seed(7);
    LetterMask allowed = maskOf(GetParam().letters);
    std::set<std::string> distinct;
    for (int i = 0; i < wordsMade; ++i) {
        std::string word = chain.word(random, allowed);
        ASSERT_GE(word.size(), shortestPseudoWord) << word;
        ASSERT_LE(word.size(), longestPseudoWord) << word;
        ASSERT_TRUE(onlyLettersOf(word, allowed)) << word;
        distinct.insert(word);
    }
    // A chain that keeps making the same few words would drill nothing.
    EXPECT_GT(distinct.size(), 100u);
}

const AllowedCase allowedCases[] = {
    {"FirstSixLetters", "etaoin"},
    {"SevenWithS", "etaoins"},
    {"RareLettersAmongThem", "etaoinqzj"},
    {"EveryLetter", "abcdefghijklmnopqrstuvwxyz"},
};

INSTANTIATE_TEST_SUITE_P(Letters, TrigramChainLettersTest, ::testing::ValuesIn(allowedCases),
                         [](const ::testing::TestParamInfo<AllowedCase>& info) { return info.param.name; });

// The trigrams of words with their edges, as "^^a", "^ab", "ab$".
std::set<std::string> trigramsOf(const std::vector<std::string>& words) {
    std::set<std::string> out;
    for (const std::string& word : words) {
        std::string framed = "^^" + word + "$";
        for (std::size_t i = 0; i + 3 <= framed.size(); ++i) out.insert(framed.substr(i, 3));
    }
    return out;
}

TEST(TrigramChainWords, FollowTheTrigramsOfTheWordList) {
    // Every word three to eight letters long, and every pair of letters goes on somewhere, so the
    // chain never has to leave the list's trigrams.
    const std::vector<std::string> words{"stone", "tones", "notes", "onset", "seton", "stenos", "tenon", "nests",
                                         "sense", "tense", "teens", "neon",  "noon",  "soon",   "toss",  "otto"};
    std::set<std::string> known = trigramsOf(words);
    TrigramChain chain(words);
    Random random;
    random.seed(11);
    for (int i = 0; i < wordsMade; ++i) {
        std::string word = chain.word(random, maskOf("sotne"));
        std::string framed = "^^" + word + (word.size() < longestPseudoWord ? "$" : "");
        for (std::size_t k = 0; k + 3 <= framed.size(); ++k)
            ASSERT_TRUE(known.count(framed.substr(k, 3))) << word << ": " << framed.substr(k, 3);
    }
}

TEST(TrigramChainWords, NoWordListStillGivesWordsOfTheAllowedLetters) {
    TrigramChain chain({});
    Random random;
    random.seed(3);
    std::set<char> seen;
    for (int i = 0; i < wordsMade; ++i) {
        std::string word = chain.word(random, maskOf("abc"));
        ASSERT_GE(word.size(), shortestPseudoWord);
        ASSERT_LE(word.size(), longestPseudoWord);
        ASSERT_TRUE(onlyLettersOf(word, maskOf("abc"))) << word;
        seen.insert(word.begin(), word.end());
    }
    EXPECT_EQ(seen, (std::set<char>{'a', 'b', 'c'}));
}

TEST(TrigramChainWords, WordsOfOtherBytesAreNotCounted) {
    // Only "aaa" teaches the chain anything; the rest would lead to b if they were counted.
    TrigramChain chain({"aaa", "ab-b", "aB", "a\xe9"});
    Random random;
    random.seed(5);
    for (int i = 0; i < 200; ++i) {
        std::string word = chain.word(random, maskOf("ab"));
        ASSERT_EQ(word.find_first_not_of('a'), std::string::npos) << word;
    }
}

}  // namespace
}  // namespace zu::coach
