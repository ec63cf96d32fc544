// The key figures' definitions on hand-made presses: what counts as a press and a miss, which
// times go into the smoothing and with what weight, confidence, and the windows of accuracy and
// confusions.
#include "history/key_statistics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zu::history {
namespace {

// Tables of hand-built cases drive foldLine, confidence, bandOf and recentAccuracy, while two
// plain tests cover recentConfusions and sortConfusions. A fold case starts from an empty map and
// carries it through its lines, so the order of those lines decides the smoothed time. Presses
// inside a line run from oldest to newest, but the lists given to the accuracy and confusion
// functions run from newest to oldest. Mixing up the two orders would put the wrong presses in the
// window.
constexpr int backspace = 8;

KeyStroke right(int code, std::uint32_t gapMs) { return KeyStroke{0, code, code, gapMs}; }
KeyStroke wrong(int code, int typed, std::uint32_t gapMs) { return KeyStroke{0, code, typed, gapMs}; }
// noExpected leaves foldLine without a key to credit, so a backspace must add no tally at all.
KeyStroke rubOut(std::uint32_t gapMs) { return KeyStroke{1, noExpected, backspace, gapMs}; }

// The outer vector holds one inner vector for each call of foldLine, and expected lists just the
// keys that may have a tally afterwards.
struct FoldCase {
    const char* name;
    std::vector<std::vector<KeyStroke>> lines;
    std::map<int, KeyTally> expected;
};

class FoldLineTest : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldLineTest, GivesTheTallies) {
    std::map<int, KeyTally> tallies;
    // The same map goes into each call, which is how a key's time from earlier lines is there to
    // be blended with the new one.
    for (const auto& line : GetParam().lines) foldLine(tallies, line);
    // The loop below visits expected keys only, so this size check is what catches a tally for an
    // extra key. For BackspaceCountsForNoKey it is the whole test.
    ASSERT_EQ(tallies.size(), GetParam().expected.size());
    for (const auto& [code, tally] : GetParam().expected) {
        SCOPED_TRACE(std::string(1, char(code)));
        EXPECT_EQ(tallies[code].presses, tally.presses);
        EXPECT_EQ(tallies[code].misses, tally.misses);
        // Stops here on a mismatch, because the comparison below dereferences both optionals.
        ASSERT_EQ(tallies[code].smoothedMs.has_value(), tally.smoothedMs.has_value());
        if (tally.smoothedMs) {
            EXPECT_DOUBLE_EQ(*tallies[code].smoothedMs, *tally.smoothedMs);
        }
    }
}

// A miss adds to presses but gives no time: 200 and 400 average 300, and the wrong press's 150 is
// ignored. A press after 5001 ms still counts as a press but not as a time, while 5000 is kept:
// (5000 + 1000) / 2 = 3000. In LineMeanNotEachPressIsSmoothed the second line's mean is 200, so
// 0.9 * 300 + 0.1 * 200 = 290; smoothing press by press would give 280 and then 282.
const FoldCase foldCases[] = {
    {"MissesArePressesToo", {{right('a', 200), wrong('a', 's', 150), right('a', 400)}}, {{'a', {3, 1, 300.0}}}},
    {"BackspaceCountsForNoKey", {{rubOut(100), rubOut(120)}}, {}},
    {"RightPressAfterBackspaceCounts", {{wrong('f', 'g', 180), rubOut(300), right('f', 250)}}, {{'f', {2, 1, 250.0}}}},
    {"PauseOverFiveSecondsLeftOut", {{right('j', 5001), right('j', 100)}}, {{'j', {2, 0, 100.0}}}},
    {"PauseOfExactlyFiveSecondsCounts", {{right('j', 5000), right('j', 1000)}}, {{'j', {2, 0, 3000.0}}}},
    {"OnlyMissesGiveNoTime", {{wrong('k', 'l', 100), wrong('k', 'j', 100)}}, {{'k', {2, 2, std::nullopt}}}},
    {"OnlyPausesGiveNoTime", {{right('k', 6000)}}, {{'k', {1, 0, std::nullopt}}}},
    // 300, then 0.9 * 300 + 0.1 * 200 = 290, then 0.9 * 290 + 0.1 * 100 = 271.
    {"NewestLineWeighsOneTenth", {{right('e', 300)}, {right('e', 200)}, {right('e', 100)}}, {{'e', {3, 0, 271.0}}}},
    {"LineMeanNotEachPressIsSmoothed", {{right('e', 300)}, {right('e', 100), right('e', 300)}}, {{'e', {3, 0, 290.0}}}},
    {"LineWithoutTheKeyKeepsItsTime", {{right('e', 300)}, {right('r', 200)}, {wrong('e', 'w', 90)}},
     {{'e', {2, 1, 300.0}}, {'r', {1, 0, 200.0}}}},
    {"KeysKeptApart", {{right('a', 100), right('b', 300), wrong('b', 'a', 50)}}, {{'a', {1, 0, 100.0}}, {'b', {2, 1, 300.0}}}},
};

// GoogleTest builds the test's name from this string, so each case name must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Presses, FoldLineTest, ::testing::ValuesIn(foldCases),
                         [](const ::testing::TestParamInfo<FoldCase>& info) { return info.param.name; });

// The target is in keys a minute and the time in milliseconds a key. For OwnTarget, 60 keys a
// minute allow 1000 ms each, and 1000 / 500 gives 2.
struct ConfidenceCase {
    const char* name;
    std::optional<double> smoothedMs;
    double target;
    double expected;
};

class ConfidenceTest : public ::testing::TestWithParam<ConfidenceCase> {};

TEST_P(ConfidenceTest, IsTargetTimeOverSmoothedTime) {
    EXPECT_NEAR(confidence(GetParam().smoothedMs, GetParam().target), GetParam().expected, 1e-9);
}

const ConfidenceCase confidenceCases[] = {
    {"AtTheDefaultTarget", 60000.0 / 175, defaultTargetKeysPerMinute, 1.0},
    {"TwiceAsFast", 30000.0 / 175, defaultTargetKeysPerMinute, 2.0},
    {"HalfAsFast", 120000.0 / 175, defaultTargetKeysPerMinute, 0.5},
    {"OwnTarget", 500.0, 60, 2.0},
    {"NoTimeYet", std::nullopt, defaultTargetKeysPerMinute, 0.0},
};

INSTANTIATE_TEST_SUITE_P(Times, ConfidenceTest, ::testing::ValuesIn(confidenceCases),
                         [](const ::testing::TestParamInfo<ConfidenceCase>& info) { return info.param.name; });

struct BandCase {
    const char* name;
    std::optional<double> smoothedMs;
    ConfidenceBand expected;
};

class ConfidenceBandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(ConfidenceBandTest, SplitsAtHalfAndAtTheTarget) { EXPECT_EQ(bandOf(GetParam().smoothedMs), GetParam().expected); }

// At the default target a key typed in 60000 / 175 ms has confidence 1.
constexpr double targetMs = 60000.0 / 175;
// Dividing the target time by a confidence gives the time that yields it: 342.9 / 0.49 is about
// 700 ms, just too slow for nearly. The lower edge of a band belongs to it, so exactly 0.5 is
// nearly and exactly 1 is confident.
const BandCase bandCases[] = {
    {"Untimed", std::nullopt, ConfidenceBand::untimed},
    {"JustBelowHalf", targetMs / 0.49, ConfidenceBand::weak},
    {"ExactlyHalf", targetMs / 0.5, ConfidenceBand::nearly},
    {"JustBelowTheTarget", targetMs / 0.99, ConfidenceBand::nearly},
    {"AtTheTarget", targetMs, ConfidenceBand::confident},
};

INSTANTIATE_TEST_SUITE_P(Confidences, ConfidenceBandTest, ::testing::ValuesIn(bandCases),
                         [](const ::testing::TestParamInfo<BandCase>& info) { return info.param.name; });

// The round brackets pick the constructor that takes a count and a value; braces would mean a list
// of two numbers.
std::vector<int> repeated(int code, int count) { return std::vector<int>(std::size_t(count), code); }

// The newer presses are taken by value, so they can be extended in place, and they stay in front
// to keep the newest-first order.
std::vector<int> joined(std::vector<int> newer, const std::vector<int>& older) {
    newer.insert(newer.end(), older.begin(), older.end());
    return newer;
}

struct AccuracyCase {
    const char* name;
    std::vector<int> typedNewestFirst;
    double expected;
};

class RecentAccuracyTest : public ::testing::TestWithParam<AccuracyCase> {};

TEST_P(RecentAccuracyTest, CountsTheLatestFiftyPresses) {
    EXPECT_DOUBLE_EQ(recentAccuracy('a', GetParam().typedNewestFirst), GetParam().expected);
}

// In OneMissInTheWindow the 49 right presses and one miss fill the window of 50, giving 98, and
// the 20 older misses fall outside. With fewer than 50 presses the divisor is the number there
// are: 3 of 4 is 75. An empty list gives 0.
const AccuracyCase accuracyCases[] = {
    {"OldMissesBeyondTheWindowForgotten", joined(repeated('a', 50), repeated('s', 10)), 100.0},
    {"OneMissInTheWindow", joined(repeated('a', 49), joined({'s'}, repeated('s', 20))), 98.0},
    {"FewerPressesThanTheWindow", {'a', 's', 'a', 'a'}, 75.0},
    {"NoPresses", {}, 0.0},
};

INSTANTIATE_TEST_SUITE_P(Windows, RecentAccuracyTest, ::testing::ValuesIn(accuracyCases),
                         [](const ::testing::TestParamInfo<AccuracyCase>& info) { return info.param.name; });

TEST(RecentConfusions, CountsOtherKeysInTheLatestTwoHundredPressesMostFrequentFirst) {
    // Newest first: 3 r and 2 w among 200, then 10 more r that are too old to count.
    std::vector<int> typed = joined(joined({'r', 'w', 'r', 'w', 'r'}, repeated('e', 195)), repeated('r', 10));
    // The 5 wrong presses and 195 right ones fill the window of 200 exactly. If the older ten were
    // counted, r would come out as 13 instead of 3.
    EXPECT_EQ(recentConfusions('e', typed), (std::vector<Confusion>{{'e', 'r', 3}, {'e', 'w', 2}}));
}

TEST(SortConfusions, EqualCountsGoByExpectedThenTyped) {
    // The count of 5 moves q to the front from last place. Among the three twos, b precedes x by
    // expected key, then n precedes v by typed key.
    std::vector<Confusion> pairs{{'x', 'c', 2}, {'b', 'v', 2}, {'b', 'n', 2}, {'q', 'a', 5}};
    sortConfusions(pairs);
    EXPECT_EQ(pairs, (std::vector<Confusion>{{'q', 'a', 5}, {'b', 'n', 2}, {'b', 'v', 2}, {'x', 'c', 2}}));
}

}  // namespace
}  // namespace zu::history
