// Sentence practice as the learner meets it: random sample lines, the key after a completed line,
// skipping with Enter, empty lines, and samples with nothing to type.
#include "practice/sentence_practice.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "console/random.h"
#include "tests/practice/practice_screen.h"
#include "tests/support/script.h"

namespace zu {
namespace {
using namespace practice_test;

// Plays scripted keys against a sentence practice that reads its sample from a string stream, then
// checks the screen rows, the figures and the seconds it reports. A test queues its whole script
// first, keys and probes mixed, and only then runs the practice; a probe looks at the screen once
// the keys queued before it are used up. The practice draws from the fixture's generator, so
// seeding that generator after the practice is built still decides which lines come up.
const std::string emptyNotice = "Sorry, the sample file may be empty.";

// True means the run returned by itself, false that it wanted a key after the script had run out.
// The lines are loaded here, so a source set beforehand takes effect.
bool runSentences(SentencePractice& sentences) {
    try {
        sentences.loadLines();
        sentences.run();
        return true;
    } catch (const script::ScriptEnded&) {
        return false;
    }
}

// A seed whose first draws pick the given lines of a table of count lines.
std::uint32_t seedPicking(std::initializer_list<int> picks, int count) {
    Random random;
    for (std::uint32_t seed = 1;; ++seed) {
        random.seed(seed);
        bool all = true;
        // Draws are compared in order: {0, 1} out of 2 needs a seed that gives 0 first and 1
        // second. The search has no upper limit, so picks must lie from 0 to count - 1.
        for (int pick : picks) all = all && random.below(count) == pick;
        if (all) return seed;
    }
}

class SentencePracticeTest : public PracticeScreen<> {
protected:
    void SetUp() override { random.seed(1); }
};

TEST_F(SentencePracticeTest, OneLineSampleGivesThatLineEveryTime) {
    std::istringstream sample("fad lad\n");
    SentencePractice sentences(console, keyTable, random, sample);
    for (int pass = 0; pass < 3; ++pass) {
        script::probe([] {
            EXPECT_EQ(script::row(8), framed("fad lad"));
            EXPECT_EQ(script::row(9), framed());
        });
        // Seven characters in 6 s make 70 keys a minute and two words make 20; three passes add up
        // to the 18 seconds checked at the end.
        typeOver("fad lad", 6000);
        script::key('x');
    }
    script::probe([] {
        EXPECT_EQ(script::row(2), framed("Sentence Practice"));
        EXPECT_EQ(script::row(21), framed("     Keys/min: 70  Accuracy: 100%  WPM: 20"));
        EXPECT_EQ(script::row(22), framed("      Press Esc to exit or Enter to go to the next sample"));
    });
    script::key(27);
    EXPECT_TRUE(runSentences(sentences));
    EXPECT_EQ(sentences.elapsedSeconds(), 18u);
}

class KeyAfterALine : public PracticeScreen<::testing::TestWithParam<KeyPressCase>> {};

TEST_P(KeyAfterALine, IsSwallowedWholeAndLeadsToTheFiguresAndANewLine) {
    std::istringstream sample("jab\n");
    SentencePractice sentences(console, keyTable, random, sample);
    typeOver("jab", 3000);
    script::probe([] { EXPECT_EQ(script::row(21), framed()); });
    press(GetParam());
    script::probe([] {
        EXPECT_EQ(script::row(21), framed("     Keys/min: 60  Accuracy: 100%  WPM: 20"));
        EXPECT_EQ(script::row(8), framed("jab"));
        EXPECT_EQ(script::row(9), framed());
    });
    // Had part of the key before been left unread, it would reach the new line ahead of this j and
    // row 9 would differ.
    script::key('j');
    script::probe([] { EXPECT_EQ(script::row(9), framed("j")); });
    script::key(27);
    EXPECT_TRUE(runSentences(sentences));
    EXPECT_TRUE(script::queueEmpty());
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyAfterALine, ::testing::ValuesIn(continueKeys), keyPressName);

TEST_F(SentencePracticeTest, EnterMidLineSkipsWithoutWaitOrStatistics) {
    std::istringstream sample("fad lad\n");
    SentencePractice sentences(console, keyTable, random, sample);
    // The f after Enter must land on the fresh line; if the skip waited for a key, it would
    // swallow that f and row 9 would stay empty.
    script::keys("fa\rf");
    script::probe([] {
        EXPECT_EQ(script::row(9), framed("f"));
        EXPECT_EQ(script::row(21), framed());
    });
    script::key(27);
    EXPECT_TRUE(runSentences(sentences));
}

TEST_F(SentencePracticeTest, LinesComeFromTheGenerator) {
    std::istringstream sample("one\ntwo\nthree\n");
    const char* lines[] = {"one", "two", "three"};
    SentencePractice sentences(console, keyTable, random, sample);
    random.seed(7);
    // One seed serves twice, first to record four draws below 3 and then to let the practice
    // repeat them. An extra draw while loading or between lines would shift the practice away from
    // these picks.
    std::vector<int> picks;
    for (int i = 0; i < 4; ++i) picks.push_back(random.below(3));
    random.seed(7);
    for (int pick : picks) {
        // pick is copied because the probe runs after the loop has ended; lines lives as long as
        // the test.
        script::probe([&lines, pick] { EXPECT_EQ(script::row(8), framed(lines[pick])); });
        script::key('\r');
    }
    EXPECT_FALSE(runSentences(sentences));
}

TEST_F(SentencePracticeTest, NewSourceGivesOnlyItsLines) {
    std::istringstream first("old line\n");
    std::istringstream second("new line\n");
    SentencePractice sentences(console, keyTable, random, first);
    sentences.loadLines();
    sentences.setSource(second);
    script::probe([] { EXPECT_EQ(script::row(8), framed("new line")); });
    script::key(27);
    EXPECT_TRUE(runSentences(sentences));
}

struct EmptyLineCase {
    const char* name;
    int key;
    bool waits;
};

class EmptyLinePicked : public PracticeScreen<::testing::TestWithParam<EmptyLineCase>> {};

TEST_P(EmptyLinePicked, EndsOnAnyControlKey) {
    std::istringstream sample("\nfad\n");
    SentencePractice sentences(console, keyTable, random, sample);
    random.seed(seedPicking({0, 1}, 2));
    script::key(GetParam().key);
    script::key('f');
    script::probe([] {
        EXPECT_EQ(script::row(8), framed("fad"));
        EXPECT_EQ(script::row(21), framed());
    });
    // After a control key, a wait swallows the f and fad starts untouched; after x there is no
    // wait and f becomes its first letter. Even Esc ends only the empty line here, not the
    // practice.
    std::string typed = GetParam().waits ? "" : "f";
    script::probe([typed] { EXPECT_EQ(script::row(9), framed(typed)); });
    script::key(27);
    EXPECT_TRUE(runSentences(sentences));
}

const EmptyLineCase emptyLineCases[] = {
    {"Esc", 27, true},     {"Enter", 13, true},      {"Backspace", 8, true},
    {"Tab", 9, true},      {"Printable", 'x', false},
};

INSTANTIATE_TEST_SUITE_P(Keys, EmptyLinePicked, ::testing::ValuesIn(emptyLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct EmptySampleCase {
    const char* name;
    std::string bytes;
};

class NothingToType : public PracticeScreen<::testing::TestWithParam<EmptySampleCase>> {};

TEST_P(NothingToType, ShowsTheNoticeAndLeavesAfterOneKey) {
    std::istringstream sample(GetParam().bytes);
    SentencePractice sentences(console, keyTable, random, sample);
    script::key('x');
    EXPECT_TRUE(runSentences(sentences));
    EXPECT_TRUE(script::queueEmpty());
    EXPECT_EQ(script::row(1), script::rowOf({}));
    EXPECT_EQ(script::row(10), script::rowOf({{4, emptyNotice}}));
    int shown = int(emptyNotice.size());
    // The 80 cells are 3 before the notice, its 36 characters in colour 14, and 77 - 36 = 41 after
    // it.
    EXPECT_EQ(script::attrs(10), hex(ink(7), 3) + hex(ink(14), shown) + hex(ink(7), 77 - shown));
    EXPECT_EQ(sentences.elapsedSeconds(), 0u);
}

// The NUL case passes its length because a plain literal would be cut at the first NUL and repeat
// the empty file.
const EmptySampleCase emptySampleCases[] = {
    {"EmptyFile", ""},
    {"OnlyCtrlZ", "\x1a"},
    {"EmptyLines", "\n\n\n"},
    {"CarriageReturnsAndLineFeeds", "\r\n\r\n"},
    {"NulBytes", std::string("\0\0\n\0", 4)},
};

INSTANTIATE_TEST_SUITE_P(Samples, NothingToType, ::testing::ValuesIn(emptySampleCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zu
