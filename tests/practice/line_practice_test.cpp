// Typing one line: results, echoes, guidance, timing and the statistics row.
#include "practice/line_practice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/practice/practice_screen.h"
#include "tests/support/script.h"

namespace zu {
namespace {
using namespace practice_test;

// A mode with no screen of its own, so that the engine can be driven one line at a time.
class GivenLine : public LinePractice {
public:
    using LinePractice::LinePractice;
    void run() override {}
    void showTitle() override {}
    bool nextLine() override { return true; }
    // Stands in for nextLine(), which supplies nothing here: a test calls this before typeLine()
    // or showLine().
    void set(const char* line) { text = line; }
};

// The figures start in column 7, which is why the attribute checks on row 21 begin with six
// untouched cells.
std::string statsRow(const std::string& figures) { return script::rowOf({{7, figures}}); }

class LinePracticeTest : public PracticeScreen<> {
protected:
    // Types line with keys and returns the result; every queued key must have been used.
    LineResult typeWith(const char* line, std::string_view keys) {
        engine.set(line);
        script::keys(keys);
        LineResult result = engine.typeLine();
        EXPECT_TRUE(script::queueEmpty());
        return result;
    }
    // Like typeWith, but spaces the keys so that the stopwatch reads watchMs from the end of the
    // start tone to the last key. Speeds can then be worked out exactly: 2 characters in 3000 ms
    // give 40 keys a minute.
    LineResult typeTimed(const char* line, std::string_view keys, std::uint32_t watchMs) {
        engine.set(line);
        typeOver(keys, watchMs);
        LineResult result = engine.typeLine();
        EXPECT_TRUE(script::queueEmpty());
        return result;
    }
    // Built after the base class constructor has read the template, so the key table is already
    // filled when the engine takes it.
    GivenLine engine{console, keyTable};
};

struct ResultCase {
    const char* name;
    const char* line;
    const char* keys;
    LineResult result;
};

// A fixture of its own because the base must carry the test parameter; each case therefore builds
// its engine in the test body.
class TypeLineResult : public PracticeScreen<::testing::TestWithParam<ResultCase>> {};

TEST_P(TypeLineResult, EndsAsExpected) {
    GivenLine engine{console, keyTable};
    engine.set(GetParam().line);
    script::keys(GetParam().keys);
    EXPECT_EQ(engine.typeLine(), GetParam().result);
    EXPECT_TRUE(script::queueEmpty());
}

// An empty line turns the meaning of keys round: Esc, Enter, Tab and Backspace all complete it as
// done, while a printable key overruns it. In a line with text, a tab character cannot be typed,
// since Tab is ignored as a control key; a wrong printable key gets past it, as the space does in
// "a\t b". The literal in ControlKeysIgnored is broken before "b" because b would otherwise be
// read as a further hex digit of \x1a.
const ResultCase resultCases[] = {
    {"AllRight", "abc", "abc", LineResult::done},
    {"AllWrong", "abc", "xyz", LineResult::done},
    {"EscBeforeAnyKey", "abc", "\x1b", LineResult::escape},
    {"EscMidLine", "abc", "a\x1b", LineResult::escape},
    {"EnterMidLine", "abc", "ab\r", LineResult::enter},
    {"BackspaceAtStartIgnored", "ab", "\b\bab", LineResult::done},
    {"ControlKeysIgnored", "ab", "a\t\x01\x1a" "b", LineResult::done},
    {"TabInLineNeverMatched", "a\tb", "a\t\t\x1b", LineResult::escape},
    {"TabInLineSkippedByWrongKey", "a\tb", "a\t b", LineResult::done},
    {"EmptyLineTab", "", "\t", LineResult::done},
    {"EmptyLineEsc", "", "\x1b", LineResult::done},
    {"EmptyLineEnter", "", "\r", LineResult::done},
    {"EmptyLineBackspace", "", "\b", LineResult::done},
    {"EmptyLinePrintable", "", "x", LineResult::overrun},
};

INSTANTIATE_TEST_SUITE_P(Keys, TypeLineResult, ::testing::ValuesIn(resultCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinePracticeTest, RightKeysEchoWhiteAndWrongKeysBlackOnGrey) {
    EXPECT_EQ(typeWith("abcd", "axc\r"), LineResult::enter);
    EXPECT_EQ(script::row(9), script::rowOf({{2, "axc"}}));
    // Column 1 stays untouched, three echoes fill columns 2 to 4, and the other 76 cells keep the
    // screen colour. Enter leaves no echo, and the wrong key is shown as typed, not as the
    // expected letter.
    EXPECT_EQ(script::attrs(9), hex(ink(7)) + hex(ink(15)) + hex(0x70) + hex(ink(15)) + hex(ink(7), 76));
}

TEST_F(LinePracticeTest, BackspaceErasesTheLastEchoAndTheRetypeCounts) {
    // The clock starts at the wrong x, yet neither x nor the backspace enters the figures: 2
    // characters in 3 s are 40 a minute, and the erased mistake leaves accuracy at 100%.
    EXPECT_EQ(typeTimed("ab", "x\bab", 3000), LineResult::done);
    EXPECT_EQ(script::row(9), script::rowOf({{2, "ab"}}));
    engine.showStats();
    EXPECT_EQ(script::row(21), statsRow("Keys/min: 40  Accuracy: 100%  WPM: 20"));
}

TEST_F(LinePracticeTest, AllWrongStillCompletesWithAccuracyZero) {
    EXPECT_EQ(typeTimed("abc", "xyz", 3000), LineResult::done);
    engine.showStats();
    // Wrong characters count fully toward speed: 3 in 3 s are 60 a minute and the one word gives
    // 20 WPM. Mistakes lower the accuracy alone.
    EXPECT_EQ(script::row(21), statsRow("Keys/min: 60  Accuracy: 0%  WPM: 20"));
}

TEST_F(LinePracticeTest, FortyCharactersInTwentyAndAHalfSeconds) {
    const char* line = "abcde abcd abcd abcd abcd abcd abcd abcd";
    std::string typed = line;
    // Two mistakes in 40 characters leave 38 right, or 95%. Over 20.5 s, 40 characters come to
    // 117.07 a minute and 8 words to 23.4, both cut to whole numbers. The half second counts in
    // these rates although elapsedSeconds() drops it.
    typed[0] = 'x';
    typed[6] = 'x';
    EXPECT_EQ(typeTimed(line, typed, 20500), LineResult::done);
    engine.showStats();
    std::string figures = "Keys/min: 117  Accuracy: 95%  WPM: 23";
    EXPECT_EQ(script::row(21), statsRow(figures));
    // The row is blanked in the colour of the last echo before the figures are written over it.
    int shown = int(figures.size());
    // The cells add up to 80: six before the figures, 73 blanked from column 7 to 79, and column
    // 80 left alone. The blanks are white because the last key was right.
    EXPECT_EQ(script::attrs(21), hex(ink(7), 6) + hex(ink(13), shown) + hex(ink(15), 73 - shown) + hex(ink(7)));
    EXPECT_EQ(engine.elapsedSeconds(), 20u);
    // Reading the elapsed time also resets it, so a second call finds nothing.
    EXPECT_EQ(engine.elapsedSeconds(), 0u);
}

TEST_F(LinePracticeTest, WordsAreRunsBetweenSpaces) {
    // Leading, trailing and doubled spaces add no words but do count as characters: 9 characters
    // and 3 words in 6 s give 90 and 30.
    EXPECT_EQ(typeTimed(" ab  c d ", " ab  c d ", 6000), LineResult::done);
    engine.showStats();
    EXPECT_EQ(script::row(21), statsRow("Keys/min: 90  Accuracy: 100%  WPM: 30"));
}

struct SpeedCase {
    const char* name;
    const char* line;
    std::uint32_t watchMs;
    const char* figures;
    bool note;
};

class SpeedNote : public PracticeScreen<::testing::TestWithParam<SpeedCase>> {};

TEST_P(SpeedNote, FollowsTheFiguresFromAThousandKeysAMinute) {
    GivenLine engine{console, keyTable};
    engine.set(GetParam().line);
    // Zero selects keys queued without typeOver's spacing, since typeOver would still spread them
    // over the 50 ms of the start tone.
    if (GetParam().watchMs == 0)
        script::keys(GetParam().line);
    else
        typeOver(GetParam().line, GetParam().watchMs);
    ASSERT_EQ(engine.typeLine(), LineResult::done);
    engine.showStats();
    std::string figures = GetParam().figures;
    std::string note = GetParam().note ? " Could you really type so fast?" : "";
    EXPECT_EQ(script::row(21), statsRow(figures + note));
    // Figures and note have separate colours, and the blanks shrink by the length of both so that
    // the row stays 80 cells wide. Without a note its part has length zero and adds nothing to the
    // expected string.
    EXPECT_EQ(script::attrs(21), hex(ink(7), 6) + hex(ink(13), int(figures.size())) + hex(ink(14), int(note.size())) +
                                     hex(ink(15), 73 - int(figures.size() + note.size())) + hex(ink(7)));
}

// The first case shows the shortest time used for rates: 20 characters at 48000 a minute
// correspond to 25 ms, which also keeps the division away from zero. The other two straddle the
// limit with 50 characters: 3000 ms gives exactly 1000, while 3001 ms gives 999.67, cut to 999,
// and no note.
const SpeedCase speedCases[] = {
    {"UnderTheFloor", "abcdefghij abcdefghi", 0, "Keys/min: 48000  Accuracy: 100%  WPM: 4800", true},
    {"ExactlyAThousand", "abcdefghij abcdefghij abcdefghij abcdefghij abcdef", 3000,
     "Keys/min: 1000  Accuracy: 100%  WPM: 100", true},
    {"JustBelowAThousand", "abcdefghij abcdefghij abcdefghij abcdefghij abcdef", 3001,
     "Keys/min: 999  Accuracy: 100%  WPM: 99", false},
};

INSTANTIATE_TEST_SUITE_P(Rates, SpeedNote, ::testing::ValuesIn(speedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The ignored Tab arrives at 200 ms and starts nothing. The tone begins with 'a' at 1000 ms and
// ends at 1050, and 'c' arrives at 3000, so the watch reads 1950 ms. That gives 92 keys a minute;
// counting the tone as typing time would give 90.
TEST_F(LinePracticeTest, FirstPrintableKeySoundsTheStartToneBeforeTiming) {
    engine.set("abc");
    script::key('\t', 200);
    script::key('a', 800);
    script::key('b', 1000);
    script::key('c', 1000);
    EXPECT_EQ(engine.typeLine(), LineResult::done);
    ASSERT_EQ(script::tones().size(), 1u);
    EXPECT_EQ(script::tones()[0].hz, 500);
    EXPECT_EQ(script::tones()[0].startMs, 1000u);
    EXPECT_EQ(script::tones()[0].lengthMs, 50u);
    engine.showStats();
    EXPECT_EQ(script::row(21), statsRow("Keys/min: 92  Accuracy: 100%  WPM: 30"));
}

TEST_F(LinePracticeTest, PrintableKeyOnAnEmptyLineIsTimedAndEchoedWrong) {
    EXPECT_EQ(typeWith("", "x"), LineResult::overrun);
    EXPECT_EQ(script::row(9), script::rowOf({{2, "x"}}));
    EXPECT_EQ(script::attrAt(2, 9), 0x70);
    EXPECT_EQ(script::tones().size(), 1u);
    engine.showStats();
    // The line has no characters to work out figures from, so the row stays blank even though a
    // key was timed.
    EXPECT_EQ(script::row(21), script::rowOf({}));
}

TEST_F(LinePracticeTest, ControlKeyOnAnEmptyLineCompletesItUntimed) {
    EXPECT_EQ(typeWith("", "\x1b"), LineResult::done);
    EXPECT_TRUE(script::tones().empty());
    engine.showStats();
    EXPECT_EQ(script::row(21), script::rowOf({}));
}

TEST_F(LinePracticeTest, EscBeforeAnyKeyKeepsTheTimeOfTheLastLine) {
    typeTimed("ab", "ab", 2500);
    EXPECT_EQ(typeWith("abc", "\x1b"), LineResult::escape);
    // The line left by Esc adds nothing, so only the 2 whole seconds of the first line are found.
    EXPECT_EQ(engine.elapsedSeconds(), 2u);
    // Figures of the abandoned line would be worked out over the 2.5 s of the last timed line.
    engine.showStats();
    // The 3 characters and one word of "abc" over 2.5 s give 72 and 24. Accuracy is 100% because
    // no wrong key was typed.
    EXPECT_EQ(script::row(21), statsRow("Keys/min: 72  Accuracy: 100%  WPM: 24"));
}

TEST_F(LinePracticeTest, CodePage437CharactersMatchAsBytes) {
    // These bytes are above 127 and negative where char is signed, so a comparison of a signed
    // character with an unsigned key code would mark them wrong.
    EXPECT_EQ(typeTimed("\x82t\xe9", "\x82t\xe9", 3000), LineResult::done);
    EXPECT_EQ(script::row(9), script::rowOf({{2, "\x82t\xe9"}}));
    EXPECT_EQ(script::attrs(9), hex(ink(7)) + hex(ink(15), 3) + hex(ink(7), 76));
    engine.showStats();
    EXPECT_EQ(script::row(21), statsRow("Keys/min: 60  Accuracy: 100%  WPM: 20"));
}

// Fractions are dropped line by line, not carried over: 1.7 s twice gives 1 + 1 = 2, not 3. A line
// ended early by Enter still adds its time, here 4 of 4.2 s.
TEST_F(LinePracticeTest, EachLineAddsOnlyItsWholeSeconds) {
    typeTimed("ab", "ab", 1700);
    typeTimed("ab", "ab", 1700);
    EXPECT_EQ(engine.elapsedSeconds(), 2u);
    typeTimed("abc", "ab\r", 4200);
    EXPECT_EQ(engine.elapsedSeconds(), 4u);
    EXPECT_EQ(engine.elapsedSeconds(), 0u);
}

TEST_F(LinePracticeTest, StatisticsBeforeAnyLineShowNothing) {
    engine.showStats();
    EXPECT_EQ(script::row(21), script::rowOf({}));
}

TEST_F(LinePracticeTest, KeyAndFingerOfTheNextCharacterAreLit) {
    engine.set("ab");
    // Each probe is queued ahead of a key, so it sees the guidance for that key while the engine
    // is still waiting for it.
    script::probe([] {
        EXPECT_EQ(script::attrs(16), withAttrs(hex(ink(7), 80), keyA.x, highlight));
        // Lighting a finger first redraws the one lit before, the right thumb after construction.
        std::string thumb = withAttrs(hex(ink(7), 80), rightThumb.x, ink(rightThumbColour));
        EXPECT_EQ(script::attrs(20), withAttrs(thumb, leftLittle.x, ink(blink | leftLittleColour)));
    });
    script::key('a');
    script::probe([] {
        // Once 'a' is typed, its key returns to its normal colour and its finger stops blinking
        // before 'b' and the left index are lit.
        EXPECT_EQ(script::attrs(16), withAttrs(hex(ink(7), 80), keyA.x, ink(lowerColour)));
        std::string fingers = withAttrs(withAttrs(hex(ink(7), 80), leftLittle.x, ink(leftLittleColour)), leftIndex.x,
                                        ink(blink | leftIndexColour));
        // The finger bars also cross row 18, beside the key of 'b'; the thumb shows on row 20 but
        // not here.
        EXPECT_EQ(script::attrs(18), withAttrs(fingers, keyB.x, highlight));
        EXPECT_EQ(script::attrs(20), withAttrs(fingers, rightThumb.x, ink(rightThumbColour)));
    });
    script::key('b');
    EXPECT_EQ(engine.typeLine(), LineResult::done);
}

TEST_F(LinePracticeTest, CharacterWithoutAKeyLeavesTheLastGuidanceLit) {
    // The template has no key for '~', so there is nothing new to light. The character is still
    // typed and matched as usual, as the two white echoes show.
    engine.set("a~");
    script::key('a');
    script::probe([] {
        EXPECT_EQ(script::attrAt(keyA.x, keyA.y), highlight);
        EXPECT_EQ(script::attrAt(leftLittle.x, leftLittle.y), ink(blink | leftLittleColour));
    });
    script::key('~');
    EXPECT_EQ(engine.typeLine(), LineResult::done);
    EXPECT_EQ(script::attrs(9), hex(ink(7)) + hex(ink(15), 2) + hex(ink(7), 77));
}

TEST_F(LinePracticeTest, ShowLineWritesTheLineInLightGreenOnRowEight) {
    engine.set("fad ask");
    engine.showLine();
    EXPECT_EQ(script::row(8), script::rowOf({{2, "fad ask"}}));
    // Seven characters from column 2 are coloured; column 1 and the 72 cells after the text keep
    // the screen colour.
    EXPECT_EQ(script::attrs(8), hex(ink(7)) + hex(ink(10), 7) + hex(ink(7), 72));
}

}  // namespace
}  // namespace zu
