// When a confusion gets its lines: five times or more, both letters in play, the most frequent
// first, and then on every third line only.
#include "coach/line_plan.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/coach/drill_words.h"

namespace zu::coach {
namespace {

using history::Confusion;

const std::string byFrequency = "etaoinshrdlcumwfgypbvkjxqz";

// In a Confusion the letter expected comes first, then the one typed, then how often. The cases
// list confusions by falling count.
struct TriggerCase {
    const char* name;
    std::vector<Confusion> confusions;
    std::optional<Confusion> expected;
};

class ConfusionTriggerTest : public ::testing::TestWithParam<TriggerCase> {};

// In play are e, t, a, o, i, n and s, so r and m in the cases stand for letters out of play.
TEST_P(ConfusionTriggerTest, PicksThePairToContrast) {
    LettersInPlay letters(byFrequency, std::string("etaoins"));
    EXPECT_EQ(confusionToContrast(GetParam().confusions, letters), GetParam().expected);
}

// A pair that can't be used is passed over, not taken as the end of the search: e-r with 12 and
// n-m with 8 each have a letter out of play, so t-o is chosen with its 5. It is enough for one of
// the two letters to be missing, whichever side it is on.
const TriggerCase triggerCases[] = {
    {"None", {}, std::nullopt},
    {"FourTimesIsNotYetAConfusion", {{'e', 'r', 4}}, std::nullopt},
    {"FiveTimesIs", {{'e', 'i', 5}}, Confusion{'e', 'i', 5}},
    {"TheMostFrequentFirst", {{'a', 's', 9}, {'e', 'i', 6}}, Confusion{'a', 's', 9}},
    {"TypedLetterOutOfPlaySkipped", {{'e', 'r', 12}, {'n', 'm', 8}, {'t', 'o', 5}}, Confusion{'t', 'o', 5}},
    {"ExpectedLetterOutOfPlaySkipped", {{'r', 'e', 12}}, std::nullopt},
    {"SpaceIsNoLetter", {{'e', ' ', 20}, {' ', 'e', 20}}, std::nullopt},
    {"CapitalIsNoLetterInPlay", {{'e', 'E', 20}}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Confusions, ConfusionTriggerTest, ::testing::ValuesIn(triggerCases),
                         [](const ::testing::TestParamInfo<TriggerCase>& info) { return info.param.name; });

// With o at 0.6 and the others at 1.3 the focus is o throughout. It is set on the contrast lines
// as well, so a plan with a contrast still carries a focus.
TEST(PlanLine, EveryThirdLineContrastsAConfusionTheRestDrillTheFocus) {
    LettersInPlay letters(byFrequency, std::string("etaoins"));
    std::vector<history::KeyStats> stats;
    for (char c : std::string("etaoins")) stats.push_back(coach_test::keyAt(c, c == 'o' ? 0.6 : 1.3));
    KeyStanding keys(stats, history::defaultTargetKeysPerMinute);
    std::vector<Confusion> confusions{{'i', 'e', 7}};
    for (std::size_t number = 1; number <= 9; ++number) {
        LinePlan plan = planLine(number, letters, keys, confusions);
        EXPECT_EQ(plan.focus, 'o') << number;
        // The explicit optional gives both branches one type; a bare Confusion and nullopt have
        // none in common and would not compile.
        EXPECT_EQ(plan.contrast, number % 3 == 0 ? std::optional<Confusion>(Confusion{'i', 'e', 7}) : std::nullopt)
            << number;
    }
}

TEST(PlanLine, NoConfusionNoContrastOnAnyLine) {
    LettersInPlay letters(byFrequency, std::nullopt);
    KeyStanding keys({}, history::defaultTargetKeysPerMinute);
    for (std::size_t number = 1; number <= 6; ++number)
        EXPECT_EQ(planLine(number, letters, keys, {{'e', 'r', 30}}).contrast, std::nullopt);
}

}  // namespace
}  // namespace zu::coach
