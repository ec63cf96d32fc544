// The word source: the game text read into groups, and words handed out with their group, place
// in the group, column and speed drawn from a seeded generator.
#include "game/word_source.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "console/random.h"

namespace zu {

// The word groups of a source, read with their own cursors.
struct WordSourceTestAccess {
    static int groupCount(WordSource& source) { return source.groupCount; }
    static std::vector<std::vector<std::string>> groups(WordSource& source) {
        std::vector<std::vector<std::string>> out;
        for (int g = 0; g < source.groupCount; ++g) {
            // The group is added before its words are read, so an empty group shows up as an empty
            // vector and the later groups keep their numbers.
            out.emplace_back();
            List<std::string>& words = source.groups[std::size_t(g)];
            // This moves the cursors inside the source itself, leaving each of its lists at the
            // end.
            for (words.reset(); !words.atEnd(); words.advance())
                out.back().emplace_back(words.current());
        }
        return out;
    }
};

namespace {

using Groups = std::vector<std::vector<std::string>>;

class WordSourceTest : public ::testing::Test {
protected:
    // A fixed seed gives each test the same sequence of draws on every run, so the measured shares
    // do not vary between runs.
    void SetUp() override { random.seed(20240601); }
    void load(const std::string& text) {
        // str() replaces the text but does not clear the error flags of an earlier read. A second
        // load() in one test therefore relies on loadWords() to clear them.
        stream.str(text);
        source.loadWords();
    }
    Groups groups() { return WordSourceTestAccess::groups(source); }
    std::string pickedText() { return reinterpret_cast<const char*>(source.newWord().text); }

    // How often each value comes from one pick after a fresh load of text, over many loads.
    template <typename Value>
    std::map<Value, double> shares(const std::string& text, Value (*of)(const FallingWord&),
                                   const std::function<void()>& before = {}) {
        // For a share of one half the standard deviation over 20000 draws is about 0.0035, so a
        // tolerance of 0.02 is more than five times that.
        constexpr int draws = 20000;
        stream.str(text);
        std::map<Value, int> counts;
        for (int i = 0; i < draws; ++i) {
            if (before) before();
            // A pick takes its word out of the source, so each draw starts from a full load. The
            // generator is not seeded again, or every draw would give the same word.
            source.loadWords();
            // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
            // returns void.
            EXPECT_TRUE(source.pickWord());
            // Only values that came up get a key, so the tests can read the range of possible
            // results from the first and last key.
            ++counts[of(source.newWord())];
        }
        std::map<Value, double> out;
        for (auto [value, count] : counts) out[value] = double(count) / draws;
        return out;
    }

    // The source is built from the three members above it, so they have to be declared before it.
    // Tests that assign to placement change what the source works from.
    Random random;
    WordPlacement placement;
    std::stringstream stream;
    WordSource source{random, placement, stream};
};

struct ReadCase {
    const char* name;
    std::string text;
    Groups groups;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

class WordSourceReadTest : public WordSourceTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(WordSourceReadTest, GroupsHoldTheWordsInFileOrder) {
    load(GetParam().text);
    EXPECT_EQ(groups(), GetParam().groups);
    // The count is at least 1: the empty file still gives one group without words.
    EXPECT_EQ(WordSourceTestAccess::groupCount(source), int(GetParam().groups.size()));
    int words = 0;
    for (const auto& group : GetParam().groups) words += int(group.size());
    EXPECT_EQ(source.totalWords(), words);
}

// A line of blanks is not an empty line: between two empty lines it makes a group without words.
// Lines are read in pieces of 199 characters. 49 times "abc " plus "abc" is exactly 199, and the
// empty piece left over breaks the group, so "next" starts a second one. With 195 blanks in front,
// the first piece ends after "abcd" and "efgh" becomes a word of its own.
INSTANTIATE_TEST_SUITE_P(
    GameText, WordSourceReadTest,
    ::testing::Values(
        ReadCase{"ThreeLines", "alpha beta\n\ngamma\n", {{"alpha", "beta"}, {"gamma"}}},
        ReadCase{"EmptyFile", "", {{}}},
        ReadCase{"RunOfEmptyLinesIsOneBreak", "a b\n\n\n\nc\n", {{"a", "b"}, {"c"}}},
        ReadCase{"LineOfBlanksAmongEmptyLines", "a\n\n \t \n\nc\n", {{"a"}, {}, {"c"}}},
        ReadCase{"FinalEmptyLineAddsAnEmptyGroup", "a\nb\n\n", {{"a", "b"}, {}}},
        ReadCase{"EmptyLinesBeforeTheFirstWordsStartNoGroup", "\n\n\nfirst\n", {{"first"}}},
        ReadCase{"CarriageReturnsDroppedAndLastLineWithoutLineFeed", "one\ttwo\r\n\r\n  three four",
                 {{"one", "two"}, {"three", "four"}}},
        ReadCase{"LoneCarriageReturnAtTheEndIsNoLine", "a\n\r", {{"a"}}},
        ReadCase{"ControlZEndsTheFile", "a\n\x1a\n\nb\n", {{"a"}}},
        ReadCase{"BytesAbove127AreLettersAndControlsSeparate", "caf\xe9\x01na\xefve\x7f\n",
                 {{"caf\xe9", "na\xefve\x7f"}}},
        ReadCase{"WordOf19Kept20Skipped",
                 "abcdefghijklmnopqrs abcdefghijklmnopqrst z\n",
                 {{"abcdefghijklmnopqrs", "z"}}},
        ReadCase{"LineOf199IsFollowedByAnEmptyPiece", repeated("abc ", 49) + "abc\nnext\n",
                 {std::vector<std::string>(50, "abc"), {"next"}}},
        ReadCase{"LongerLineIsSplitAt199", std::string(195, ' ') + "abcdefgh\n", {{"abcd", "efgh"}}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST_F(WordSourceTest, GroupsPastTheSixtiethAreIgnored) {
    std::string text;
    // The loop runs one past the limit, from w0 to w60. The last group kept holds w59, and w60 is
    // missing from the word count too.
    for (int g = 0; g <= maxGroups; ++g) text += "w" + std::to_string(g) + "\n\n";
    load(text);
    EXPECT_EQ(WordSourceTestAccess::groupCount(source), maxGroups);
    EXPECT_EQ(source.totalWords(), maxGroups);
    EXPECT_EQ(groups().back(), (std::vector<std::string>{"w59"}));
}

TEST_F(WordSourceTest, WordCountStopsAt32767) {
    // 40000 words without an empty line, all for the first group. Those past 32767 are neither
    // counted nor stored, so the count and the list stay equal.
    load(repeated("ab cd ef gh\n", 10000));
    EXPECT_EQ(source.totalWords(), 32767);
    EXPECT_EQ(groups().front().size(), 32767u);
    EXPECT_TRUE(source.pickWord());
    EXPECT_EQ(source.totalWords(), 32766);
}

TEST_F(WordSourceTest, HugeLineWithoutLineFeedGivesNoWordsAndNoGroups) {
    // Each piece of this line is longer than 19 letters and is skipped as a word. The one group
    // counted is the empty one that any load starts with.
    load(std::string(4'000'000, 'x'));
    EXPECT_EQ(source.totalWords(), 0);
    EXPECT_EQ(WordSourceTestAccess::groupCount(source), 1);
}

TEST_F(WordSourceTest, ReloadReadsTheWholeFileAgainFromAFailedStream) {
    load("alpha beta\n\ngamma\n");
    // Uses up all the words, so the three found after the reload can only come from reading the
    // text again.
    while (source.pickWord()) {
    }
    char rest;
    // Reading past the end sets the fail flag. loadWords() has to clear it and go back to the
    // start, or it would read nothing.
    stream >> rest;
    ASSERT_TRUE(stream.fail());
    source.loadWords();
    EXPECT_EQ(source.totalWords(), 3);
    EXPECT_EQ(groups(), (Groups{{"alpha", "beta"}, {"gamma"}}));
}

TEST_F(WordSourceTest, EmptyFileHasNoWordToHandOut) {
    load("");
    EXPECT_FALSE(source.pickWord());
    EXPECT_FALSE(source.pickWord());
}

TEST_F(WordSourceTest, NoWordBeforeTheFirstLoad) { EXPECT_FALSE(source.pickWord()); }

TEST_F(WordSourceTest, EveryWordIsHandedOutOnceThenNoneUntilTheNextLoad) {
    // The empty line at the end adds a third group without words, so picking also has to cope with
    // a group that has nothing to give.
    load("alpha beta\n\ngamma\n\n");
    std::multiset<std::string> handedOut;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(source.pickWord());
        handedOut.insert(pickedText());
        EXPECT_EQ(source.totalWords(), 2 - i);
    }
    // A multiset keeps duplicates, so a word handed out twice would show here.
    EXPECT_EQ(handedOut, (std::multiset<std::string>{"alpha", "beta", "gamma"}));
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(source.pickWord());
    load("alpha beta\n\ngamma\n\n");
    EXPECT_TRUE(source.pickWord());
}

TEST_F(WordSourceTest, NewWordStartsOnRow2UntypedWithItsLength) {
    load("keyboard\n");
    ASSERT_TRUE(source.pickWord());
    const FallingWord& word = source.newWord();
    EXPECT_EQ(pickedText(), "keyboard");
    EXPECT_EQ(word.length, 8);
    EXPECT_EQ(word.row, 2);
    EXPECT_EQ(word.typed, -1);
    EXPECT_GE(word.speed, 1);
    EXPECT_LE(word.speed, 3);
}

// Returns a string of its own, so the key in the share table does not depend on the word buffer,
// which the next pick may overwrite. These are plain functions because shares() takes a function
// pointer.
std::string textOf(const FallingWord& word) { return reinterpret_cast<const char*>(word.text); }
int speedOf(const FallingWord& word) { return word.speed; }
int columnOf(const FallingWord& word) { return word.column; }

TEST_F(WordSourceTest, WalkTakesTheWordsOfAGroupOfThreeWithOneThirdFourNinthsTwoNinths) {
    auto share = shares<std::string>("one two three\n", textOf);
    // The three shares add up to 1: "one" takes 1/3, "two" takes 2/3 of the remaining 2/3, which
    // is 4/9, and "three" gets the 2/9 left. An even choice would give "two" 0.333 and fail.
    EXPECT_NEAR(share["one"], 1.0 / 3, 0.02);
    EXPECT_NEAR(share["two"], 4.0 / 9, 0.02);
    EXPECT_NEAR(share["three"], 2.0 / 9, 0.02);
}

TEST_F(WordSourceTest, WalkTakesEitherWordOfAGroupOfTwoEqually) {
    auto share = shares<std::string>("left right\n", textOf);
    EXPECT_NEAR(share["left"], 0.5, 0.02);
    EXPECT_NEAR(share["right"], 0.5, 0.02);
}

TEST_F(WordSourceTest, FiveLetterWordGetsSpeeds1To3WithTheirChances) {
    auto share = shares<int>("horse\n", speedOf);
    // The shares are 9/16, 6/16 and 1/16, the same as for two independent chances of one in four
    // that each add 1 to a speed of 1.
    EXPECT_NEAR(share[1], 0.5625, 0.02);
    EXPECT_NEAR(share[2], 0.375, 0.02);
    EXPECT_NEAR(share[3], 0.0625, 0.01);
    EXPECT_EQ(share.size(), 3u);
}

// Group 2 accepts 70 percent of its visits, group 20 only 5: with all others empty, a word of
// group 20 comes about once in sixteen picks.
TEST_F(WordSourceTest, RareGroupIsSeldomChosen) {
    std::string text;
    // The unused groups get a line with one blank. A line without it would merge into the run of
    // empty lines, and "rare" would no longer be group 20.
    for (int g = 0; g <= 20; ++g) text += (g == 2 ? "common" : g == 20 ? "rare" : " ") + std::string("\n\n");
    auto share = shares<std::string>(text, textOf);
    EXPECT_NEAR(share["rare"], 0.063, 0.01);
    EXPECT_NEAR(share["common"], 0.937, 0.01);
}

TEST_F(WordSourceTest, FirstWordAfterProgramStartBeginsInColumn3To32) {
    // The placement is reset before every draw, because each pick stores its word's position there
    // and the next word would start from it.
    auto share = shares<int>("a\n", columnOf, [this] { placement = {}; });
    EXPECT_EQ(share.begin()->first, 3);
    EXPECT_EQ(share.rbegin()->first, 32);
    EXPECT_EQ(share.size(), 30u);
}

TEST_F(WordSourceTest, NextWordStartsTwoTo31ColumnsAfterThePreviousOne) {
    stream.str("ab\n");
    source.loadWords();
    // Set after the load and before the pick. The previous word starts at 10 and is 5 long, so the
    // new column runs from 10 + 5 + 2 = 17 to 10 + 5 + 31 = 46.
    placement = {10, 5};
    ASSERT_TRUE(source.pickWord());
    EXPECT_GE(source.newWord().column, 17);
    EXPECT_LE(source.newWord().column, 46);
    // The pick writes the new word's column and length back, which makes it the previous word for
    // the next pick.
    EXPECT_EQ(placement.lastColumn, source.newWord().column);
    EXPECT_EQ(placement.lastLength, 2);
}

// After a word at column 30 of length 10 the new column comes out as 42 to 71; a word of 10 letters
// still fits at 70 (columns 70 to 79), at 71 it would reach column 80 and starts in column 1.
TEST_F(WordSourceTest, TenLetterWordStaysAtColumn70AndMovesToColumn1From71) {
    auto share = shares<int>("abcdefghij\n", columnOf, [this] { placement = {30, 10}; });
    EXPECT_GT(share[70], 0.0);
    // Of the 30 equally likely columns only 71 is sent to column 1, hence 1/30.
    EXPECT_NEAR(share[1], 1.0 / 30, 0.01);
    // count() is used because share[71] would add the key and change the last key checked below.
    EXPECT_EQ(share.count(71), 0u);
    EXPECT_EQ(share.begin()->first, 1);
    // The second smallest column is 42, so nothing but the moved word starts to the left of it.
    EXPECT_EQ(std::next(share.begin())->first, 42);
    EXPECT_EQ(share.rbegin()->first, 70);
}

TEST_F(WordSourceTest, ColumnWrapsPastTheRightEdge) {
    auto share = shares<int>("ab\n", columnOf, [this] { placement = {70, 5}; });
    // (0..29 + 76) mod 80 + 1: a word of two fits at 77 and 78; 79 and 80 would reach column 80.
    EXPECT_EQ(share.rbegin()->first, 78);
    EXPECT_EQ(std::next(share.rbegin())->first, 77);
    // Draws 0 to 3 give 77 to 80 and draws 4 to 29 give 1 to 26. Column 1 gets draw 4 and also the
    // words moved from 79 and 80, so three of 30.
    EXPECT_NEAR(share[1], 3.0 / 30, 0.01);
    EXPECT_GT(share[26], 0.0);
    EXPECT_EQ(share.count(27), 0u);
}

// The game text that comes with zu: every word fits, and the frequent groups hold shorter words
// than the rare ones at 20 to 25.
TEST(BundledGameTextTest, LoadsEveryWordIntoItsGroups) {
    std::ifstream file(ZU_SOURCE_DIR "/data/zugame.txt", std::ios::binary);
    ASSERT_TRUE(file);
    std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::istringstream words(all);
    // Counts the words by white space alone, independently of WordSource. The totals match only if
    // the file has no word over 19 letters, none cut at a piece boundary and none past the last
    // group.
    int tokens = int(std::distance(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()));
    std::istringstream text(all);
    Random random;
    WordPlacement placement;
    WordSource source(random, placement, text);
    source.loadWords();
    EXPECT_EQ(source.totalWords(), tokens);
    EXPECT_GE(tokens, 1500);
    auto groups = WordSourceTestAccess::groups(source);
    // Fatal, because the lambda below indexes groups up to 23 without checking.
    ASSERT_GE(groups.size(), 40u);
    auto meanLength = [&](std::initializer_list<int> numbers) {
        double letters = 0, count = 0;
        for (int g : numbers)
            for (const std::string& w : groups[std::size_t(g)]) letters += double(w.size()), ++count;
        // The mean is over all words of the named groups together, so larger groups weigh more.
        // Without any words it would be 0/0, not a number, and both comparisons would fail.
        return letters / count;
    };
    EXPECT_LT(meanLength({0, 2, 3, 17, 18, 19}), 4.5);
    EXPECT_GT(meanLength({20, 21, 22, 23}), 10.0);
    for (const auto& group : groups) EXPECT_FALSE(group.empty());
}

}  // namespace
}  // namespace zu
