// The keyboard between the drill's lines: a letter in play by its band, a capital like its small
// letter, everything else dark grey; and the guidance decision that fades with confidence.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "coach/confidence_colours.h"
#include "coach/guidance.h"
#include "tests/coach/drill_words.h"

namespace zu::coach {
namespace {

using coach_test::keyAt;

struct ColourCase {
    const char* name;
    int code;
    PcColour colour;
};

class ConfidenceColourTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ConfidenceColourTest, ShowsHowTheLearnerStandsOnTheKey) {
    LettersInPlay letters("etaoinshrdlcumwfgypbvkjxqz", std::string("etaoin"));
    // e confident, t nearly, a weak, o exactly at the target, i just under half; n never typed;
    // s out of play although typed well.
    KeyStanding keys({keyAt('e', 1.4), keyAt('t', 0.7), keyAt('a', 0.2), keyAt('o', 1.0), keyAt('i', 0.49),
                      keyAt('s', 2.0)},
                     history::defaultTargetKeysPerMinute);
    EXPECT_EQ(confidenceColour(keys, letters, GetParam().code), GetParam().colour);
}

const ColourCase colourCases[] = {
    {"ConfidentGreen", 'e', confidentColour},
    {"CapitalLikeItsLetter", 'E', confidentColour},
    {"AtTheTargetGreen", 'o', confidentColour},
    {"BelowTheTargetYellow", 't', nearlyColour},
    {"BelowHalfRed", 'a', weakColour},
    {"JustUnderHalfRed", 'i', weakColour},
    {"InPlayNotTypedYetRed", 'n', weakColour},
    {"OutOfPlayGrey", 's', outOfPlayColour},
    {"OutOfPlayCapitalGrey", 'S', outOfPlayColour},
    {"DigitGrey", '1', outOfPlayColour},
    {"PunctuationGrey", ';', outOfPlayColour},
    {"CodePageLetterGrey", 0x82, outOfPlayColour},
};

INSTANTIATE_TEST_SUITE_P(Keys, ConfidenceColourTest, ::testing::ValuesIn(colourCases),
                         [](const ::testing::TestParamInfo<ColourCase>& info) { return info.param.name; });

struct GuidanceCase {
    const char* name;
    Guide guide;
    double confidence;
    std::optional<double> ownMs;
    bool missed;
    std::optional<std::uint32_t> afterMs;
};

class GuidanceTest : public ::testing::TestWithParam<GuidanceCase> {};

TEST_P(GuidanceTest, LightsTheKeyWhenTheLearnerNeedsIt) {
    const GuidanceCase& c = GetParam();
    EXPECT_EQ(guidanceAfterMs(c.guide, c.confidence, c.ownMs, c.missed), c.afterMs);
}

const GuidanceCase guidanceCases[] = {
    {"AlwaysEvenWhenConfident", Guide::always, 2.0, 150.0, false, 0},
    {"NeverEvenWhenWeak", Guide::never, 0.1, 3000.0, true, std::nullopt},
    {"FadeWeakKeyAtOnce", Guide::fade, 0.8, 430.0, false, 0},
    {"FadeKeyNeverTypedAtOnce", Guide::fade, 0.0, std::nullopt, false, 0},
    {"FadeConfidentKeyAfterItsOwnTimeAndAHalf", Guide::fade, 1.2, 300.0, false, 450},
    {"FadeConfidentKeyRoundedUp", Guide::fade, 1.0, 342.9, false, 515},
    {"FadeConfidentKeyAtOnceAfterAMiss", Guide::fade, 3.0, 110.0, true, 0},
};

INSTANTIATE_TEST_SUITE_P(Keys, GuidanceTest, ::testing::ValuesIn(guidanceCases),
                         [](const ::testing::TestParamInfo<GuidanceCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zu::coach
