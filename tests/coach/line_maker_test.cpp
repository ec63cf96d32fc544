// The drill's lines from a seeded generator: only letters in play, the width of the line engine,
// the focus letter in most words, no word twice in a row, pseudo-words where real words are few,
// and confused letters side by side.
#include "coach/line_maker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "console/random.h"
#include "tests/coach/drill_words.h"

namespace zu::coach {
namespace {

constexpr int linesMade = 300;

std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

bool holds(const std::string& word, char letter) { return word.find(letter) != std::string::npos; }

class LineMakerTest : public ::testing::Test {
protected:
    LineMakerTest() : index(coach_test::drillWordList().words()), chain(index.words()) { random.seed(42); }

    LettersInPlay playing(const std::string& letters) const {
        return LettersInPlay(coach_test::drillWordList().lettersByFrequency(), letters);
    }
    bool isReal(const std::string& word) const {
        return std::binary_search(index.words().begin(), index.words().end(), word);
    }

    WordIndex index;
    TrigramChain chain;
    Random random;
};

struct LettersCase {
    const char* name;
    std::string letters;
    char focus;
};

class LineMakerLettersTest : public LineMakerTest, public ::testing::WithParamInterface<LettersCase> {};

TEST_P(LineMakerLettersTest, LinesOfTheLettersInPlayAtTheEngineWidth) {
    LettersInPlay letters = playing(GetParam().letters);
    LineMaker maker(index, chain, random);
    for (int i = 0; i < linesMade; ++i) {
        std::string line = maker.line(letters, GetParam().focus);
        ASSERT_FALSE(line.empty());
        ASSERT_LE(line.size(), lineWidth) << line;
        // Joined by single spaces: words again give the same line.
        std::vector<std::string> words = wordsOf(line);
        std::string joined;
        for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
        ASSERT_EQ(joined, line);
        for (const std::string& word : words) ASSERT_EQ(maskOf(word) & ~letters.mask(), 0u) << word << " in " << line;
        // The words fill the line: nothing shorter than the room a real line leaves at its end.
        ASSERT_GT(line.size(), lineWidth - longestWord - 1) << line;
    }
}

TEST_P(LineMakerLettersTest, MostWordsHoldTheFocusLetter) {
    LettersInPlay letters = playing(GetParam().letters);
    LineMaker maker(index, chain, random);
    for (int i = 0; i < linesMade; ++i) {
        std::vector<std::string> words = wordsOf(maker.line(letters, GetParam().focus));
        std::size_t holding = std::size_t(std::count_if(words.begin(), words.end(),
                                                        [&](const std::string& w) { return holds(w, GetParam().focus); }));
        // Three places of every four are for the focus letter; the fourth may hold it too.
        ASSERT_GE(holding, words.size() - words.size() / wordsPerFreeWord) << i;
        ASSERT_GT(2 * holding, words.size());
    }
}

TEST_P(LineMakerLettersTest, NoWordTwiceInARowNotEvenAcrossLines) {
    LettersInPlay letters = playing(GetParam().letters);
    LineMaker maker(index, chain, random);
    std::string previous;
    for (int i = 0; i < linesMade; ++i)
        for (const std::string& word : wordsOf(maker.line(letters, GetParam().focus))) {
            ASSERT_NE(word, previous) << "line " << i;
            previous = word;
        }
}

const LettersCase lettersCases[] = {
    // Some forty words of the list: real words only.
    {"FirstStageCommonFocus", "etaoins", 'e'},
    {"FirstStageRareFocus", "etaoins", 'o'},
    // Thirteen words: pseudo-words fill in.
    {"FewRealWords", "etaoir", 'i'},
    // Only "quiz" and "quote" hold q: the focus needs pseudo-words too.
    {"FocusInTwoWords", "etaoinsrhqu", 'q'},
    {"EveryLetter", "abcdefghijklmnopqrstuvwxyz", 'k'},
};

INSTANTIATE_TEST_SUITE_P(Letters, LineMakerLettersTest, ::testing::ValuesIn(lettersCases),
                         [](const ::testing::TestParamInfo<LettersCase>& info) { return info.param.name; });

TEST_F(LineMakerTest, WithFifteenRealWordsOrMoreEveryWordIsReal) {
    LettersInPlay letters = playing("etaoinsrh");
    LineMaker maker(index, chain, random);
    ASSERT_GE(maker.pool(letters.mask()).size(), fewestRealWords);
    std::set<std::string> used;
    for (int i = 0; i < linesMade; ++i)
        for (const std::string& word : wordsOf(maker.line(letters, 'r'))) {
            ASSERT_TRUE(isReal(word)) << word;
            used.insert(word);
        }
    // The choice goes all over the pool, not round a few words.
    EXPECT_GT(used.size(), maker.pool(letters.mask()).size() * 3 / 4);
}

TEST_F(LineMakerTest, WithFewerThanFifteenRealWordsPseudoWordsFillIn) {
    LettersInPlay letters = playing("etaoir");
    LineMaker maker(index, chain, random);
    ASSERT_LT(maker.pool(letters.mask()).size(), fewestRealWords);
    ASSERT_GT(maker.pool(letters.mask()).size(), 0u);
    std::size_t real = 0, pseudo = 0;
    for (int i = 0; i < linesMade; ++i)
        for (const std::string& word : wordsOf(maker.line(letters, 't'))) {
            if (isReal(word)) {
                ++real;
            } else {
                ++pseudo;
                ASSERT_GE(word.size(), shortestPseudoWord) << word;
                ASSERT_LE(word.size(), longestPseudoWord) << word;
            }
        }
    EXPECT_GT(real, 0u);
    EXPECT_GT(pseudo, real / 2);
}

TEST_F(LineMakerTest, TheLettersInPlayChangingChangesThePool) {
    LettersInPlay letters = playing("etaoin");
    LineMaker maker(index, chain, random);
    std::size_t fewer = maker.pool(letters.mask()).size();
    std::optional<char> added = letters.addNext();
    ASSERT_TRUE(added);
    EXPECT_GT(maker.pool(letters.mask()).size(), fewer);
    for (int i = 0; i < 50; ++i)
        for (const std::string& word : wordsOf(maker.line(letters, *added)))
            ASSERT_EQ(maskOf(word) & ~letters.mask(), 0u) << word;
}

TEST_F(LineMakerTest, AContrastLineSetsTheTwoLettersSideBySide) {
    LettersInPlay letters = playing("etaoinsrh");
    LineMaker maker(index, chain, random);
    std::size_t words = 0, apart = 0;
    for (int i = 0; i < linesMade; ++i) {
        std::string line = maker.contrastLine(letters, 'r', 't');
        std::vector<std::string> placed = wordsOf(line);
        ASSERT_GE(placed.size(), 6u) << line;
        for (std::size_t k = 0; k < placed.size(); ++k) {
            char own = k % 2 == 0 ? 'r' : 't', other = k % 2 == 0 ? 't' : 'r';
            ASSERT_TRUE(holds(placed[k], own)) << line;
            ASSERT_EQ(maskOf(placed[k]) & ~letters.mask(), 0u) << line;
            ++words;
            apart += holds(placed[k], other) ? 0 : 1;
        }
        ASSERT_LE(line.size(), lineWidth);
    }
    // Words holding one letter and not the other tell them apart best; the list has plenty.
    EXPECT_GT(apart * 10, words * 9);
}

TEST_F(LineMakerTest, TheSameSeedGivesTheSameLines) {
    LettersInPlay letters = playing("etaoinsrh");
    Random other;
    other.seed(42);
    LineMaker first(index, chain, random), second(index, chain, other);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(first.line(letters, 'h'), second.line(letters, 'h'));
}

}  // namespace
}  // namespace zu::coach
