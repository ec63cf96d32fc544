// Letters in play: where a run starts from, when another letter comes in (both speed and
// accuracy, never speed alone), and which letter is the focus (how it stands now, not at best).
#include "coach/letters_in_play.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "history/key_statistics.h"
#include "tests/coach/drill_words.h"

namespace zu::coach {
namespace {

using coach_test::keyAt;

// The expected strings below are worked out from this order: its first six letters, "etaoin", are
// the start when nothing is stored, and 's' is the seventh. Changing it means working them out
// again.
const std::string byFrequency = "etaoinshrdlcumwfgypbvkjxqz";

// Nothing stored (nullopt) and an empty stored string are kept apart here because both can be
// passed in, and both must lead to the same start.
struct StartCase {
    const char* name;
    std::optional<std::string> stored;
    std::string expected;
};

class LettersInPlayStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(LettersInPlayStartTest, StartsFromWhatWasStored) {
    EXPECT_EQ(LettersInPlay(byFrequency, GetParam().stored).letters(), GetParam().expected);
}

// Fewer than six usable letters are topped up to six in frequency order, behind the stored ones:
// "zq" gains e, t, a, o. In the row of other bytes only e, a and o survive, since the capital T is
// not taken as t; then t, i and n fill up, giving "eaotin". Six or more are neither cut nor
// sorted.
const StartCase startCases[] = {
    {"NothingStoredSixMostFrequent", std::nullopt, "etaoin"},
    {"EmptyStoredSixMostFrequent", std::string(), "etaoin"},
    {"StoredKeptWhole", std::string("etaoinshr"), "etaoinshr"},
    {"StoredOrderKeptNotFrequency", std::string("zqetao"), "zqetao"},
    {"FewStoredToppedUp", std::string("zq"), "zqetao"},
    {"OtherBytesDropped", std::string("e\x01T-a\xffo\n"), "eaotin"},
    {"RepeatsOnce", std::string("eeeaat"), "eatoin"},
    {"AllTwentySix", std::string("abcdefghijklmnopqrstuvwxyz"), "abcdefghijklmnopqrstuvwxyz"},
};

INSTANTIATE_TEST_SUITE_P(Stored, LettersInPlayStartTest, ::testing::ValuesIn(startCases),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

// With only z and y in the order, a to d make up the six, and addNext goes on along the same
// filled-up order, so e is next.
TEST(LettersInPlayStart, AShortFrequencyOrderIsFilledUpInAlphabetOrder) {
    LettersInPlay letters("zy", std::nullopt);
    EXPECT_EQ(letters.letters(), "zyabcd");
    EXPECT_EQ(letters.addNext(), 'e');
}

struct UnlockCase {
    const char* name;
    std::vector<history::KeyStats> keys;
    bool ready;
};

class UnlockTest : public ::testing::TestWithParam<UnlockCase> {};

// The letters in play are the same six in each case; only the figures differ.
TEST_P(UnlockTest, NeedsEveryLetterFastAndAccurate) {
    LettersInPlay letters(byFrequency, std::string("etaoin"));
    EXPECT_EQ(letters.readyForMore(KeyStanding(GetParam().keys, history::defaultTargetKeysPerMinute)),
              GetParam().ready);
}

// The same figures for each of the six letters that UnlockTest has in play, as a base for with and
// without to change.
std::vector<history::KeyStats> allAt(double confidence, double accuracy) {
    std::vector<history::KeyStats> keys;
    for (char c : std::string("etaoin")) keys.push_back(keyAt(c, confidence, accuracy));
    return keys;
}

// Takes the list by value, so the caller's stays as it was and calls can be nested or chained. It
// swaps the whole entry of the same code, accuracy included, so keyAt('o', 0.7) also sets accuracy
// to 100.
std::vector<history::KeyStats> with(std::vector<history::KeyStats> keys, history::KeyStats changed) {
    for (history::KeyStats& key : keys)
        if (key.code == changed.code) key = changed;
    return keys;
}

// A key with no entry at all is how a letter never typed looks to KeyStanding, which is different
// from an entry with poor figures.
std::vector<history::KeyStats> without(std::vector<history::KeyStats> keys, char code) {
    std::erase_if(keys, [code](const history::KeyStats& key) { return key.code == code; });
    return keys;
}

const UnlockCase unlockCases[] = {
    {"AllExactlyAtBothLimits", allAt(1.0, 95.0), true},
    {"AllWellAbove", allAt(2.5, 100.0), true},
    {"SpeedAloneIsNotEnough", allAt(3.0, 94.0), false},
    {"OneLetterJustUnderTheAccuracy", with(allAt(3.0, 100.0), keyAt('o', 3.0, 94.9)), false},
    {"AccurateButOneLetterSlow", with(allAt(1.2, 100.0), keyAt('n', 0.99, 100.0)), false},
    {"OneLetterNeverTyped", without(allAt(2.0, 100.0), 'i'), false},
    {"LettersOutOfPlayDoNotCount", with(allAt(1.0, 95.0), keyAt('z', 0.1, 10.0)), true},
};

INSTANTIATE_TEST_SUITE_P(Figures, UnlockTest, ::testing::ValuesIn(unlockCases),
                         [](const ::testing::TestParamInfo<UnlockCase>& info) { return info.param.name; });

// Of the frequency order e, t, a and o are already in, so i and then n are the first ones missing.
// They go to the end and the earlier letters keep their places, which matters because focus
// settles ties by that order.
TEST(LettersInPlayAddNext, TheMostFrequentLetterNotInPlayComesInLast) {
    LettersInPlay letters(byFrequency, std::string("zqetao"));
    EXPECT_EQ(letters.addNext(), 'i');
    EXPECT_EQ(letters.addNext(), 'n');
    EXPECT_EQ(letters.letters(), "zqetaoin");
}

// Six letters at the start and twenty added make 26; the next call has none left and must leave
// the letters as they are.
TEST(LettersInPlayAddNext, NothingMoreOnceAllAreIn) {
    LettersInPlay letters(byFrequency, std::nullopt);
    for (int i = 6; i < 26; ++i) ASSERT_TRUE(letters.addNext());
    EXPECT_EQ(letters.addNext(), std::nullopt);
    EXPECT_EQ(letters.letters().size(), 26u);
}

// A key's figures after lines typed at these times, oldest first, as the history keeps them.
history::KeyStats typedAt(char code, const std::vector<std::pair<int, std::uint32_t>>& linesAtMs) {
    // The tally comes from the history's own foldLine, one line of one stroke at a time, so the
    // focus is tested on the smoothed time that real typing would give. Lines must be folded
    // oldest first, as the later ones are to show in that time.
    std::map<int, history::KeyTally> tallies;
    for (auto [lines, ms] : linesAtMs)
        for (int i = 0; i < lines; ++i) history::foldLine(tallies, {history::KeyStroke{0, code, code, ms}});
    history::KeyStats key;
    key.code = code;
    key.tally = tallies[code];
    // Set by hand, since the fold above fills in only the tally.
    key.accuracy = 100;
    return key;
}

// Each key has thirty lines. Judged by its best, e at 150 ms would look far quicker than t at 400;
// its last ten lines at 900 ms must weigh enough to make it the slowest.
TEST(LettersInPlayFocus, IsTheLetterSlowestNowNotTheOneSlowestAtBest) {
    LettersInPlay letters(byFrequency, std::string("etaoin"));
    // e was the fastest key for twenty lines and has slowed down since; t has always been steady.
    std::vector<history::KeyStats> keys{typedAt('e', {{20, 150}, {10, 900}}), typedAt('t', {{30, 400}}),
                                        typedAt('a', {{30, 250}}), typedAt('o', {{30, 250}}),
                                        typedAt('i', {{30, 250}}), typedAt('n', {{30, 250}})};
    EXPECT_EQ(letters.focus(KeyStanding(keys, history::defaultTargetKeysPerMinute)), 'e');
}

// Both o at 0.7 and n at 0.9 are below the rest at 1.5, so being under the target is not enough to
// be picked: the lower of the two is.
TEST(LettersInPlayFocus, TheLowestConfidenceWins) {
    LettersInPlay letters(byFrequency, std::string("etaoin"));
    std::vector<history::KeyStats> keys = with(allAt(1.5, 100.0), keyAt('o', 0.7));
    keys = with(keys, keyAt('n', 0.9));
    EXPECT_EQ(letters.focus(KeyStanding(keys, history::defaultTargetKeysPerMinute)), 'o');
}

// The letter added is s, for which allAt has no entry. Having no figures must rank below even the
// 0.3 of the other six.
TEST(LettersInPlayFocus, ALetterJustInAndNotTypedYetIsTheFocus) {
    LettersInPlay letters(byFrequency, std::string("etaoin"));
    letters.addNext();
    EXPECT_EQ(letters.focus(KeyStanding(allAt(0.3, 100.0), history::defaultTargetKeysPerMinute)), 's');
}

// Without any figures all six letters are equal, so the place in play decides: z, stored first,
// and not e, the most frequent.
TEST(LettersInPlayFocus, OfEqualsTheOneThatCameFirst) {
    LettersInPlay letters(byFrequency, std::string("zqetao"));
    EXPECT_EQ(letters.focus(KeyStanding({}, history::defaultTargetKeysPerMinute)), 'z');
}

}  // namespace
}  // namespace zu::coach
