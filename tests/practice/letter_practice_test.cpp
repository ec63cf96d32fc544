// Letter practice as the learner meets it: the letter prompt with its lit keys, the drill line,
// passes of the drill and the ways back to the prompt and out.
#include "practice/letter_practice.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/practice/practice_screen.h"
#include "tests/support/script.h"

namespace zu {
namespace {
using namespace practice_test;

// On screen it stands six columns in from the frame, which is why the tests put six spaces before
// it.
const std::string prompt = "Input the letters you want to practice, then press Enter";

// Builds the drill line the tests expect: unit ends in a space, and the space after the last
// repeat is dropped. "asdf " 15 times is 75 characters and gives 74. times must be at least 1,
// since pop_back on an empty string is undefined.
std::string repeated(const std::string& unit, int times) {
    std::string line;
    for (int i = 0; i < times; ++i) line += unit;
    line.pop_back();
    return line;
}

// Runs letter practice over everything queued; true when it returned rather than ran out of keys.
bool runLetters(LetterPractice& letters) {
    try {
        letters.run();
        return true;
    } catch (const script::ScriptEnded&) {
        return false;
    }
}

class LetterPracticeTest : public PracticeScreen<> {
protected:
    // The attributes of a keyboard or hand row as drawn, before anything is lit.
    void captureBaseline() {
        // The probe is queued like a key, so this must be called before any keys are queued.
        // Queued later, it would record rows that already have something lit.
        script::probe([this] {
            for (int y : {16, 18, 20}) baseline[y] = script::attrs(y);
        });
    }
    // Indexed by screen row, with 16, 18 and 20 filled in. The probes that use it capture this and
    // read it while the script runs, as it is still empty when they are queued.
    std::string baseline[25];
    LetterPractice letters{console, keyTable};
};

// typed is everything entered at the prompt, unit the chosen letters with the space that follows
// them, and repeats how often the unit must appear in the drill.
struct DrillCase {
    const char* name;
    const char* typed;
    const char* unit;
    int repeats;
};

class DrillLine : public PracticeScreen<::testing::TestWithParam<DrillCase>> {};

TEST_P(DrillLine, RepeatsTheLettersAcrossTheRow) {
    LetterPractice letters{console, keyTable};
    // The probe below refers to this string, which lives until the script has run.
    std::string drill = repeated(GetParam().unit, GetParam().repeats);
    script::keys(GetParam().typed);
    script::probe([&] {
        EXPECT_EQ(script::row(8), framed(drill));
        EXPECT_EQ(script::row(9), framed());
        EXPECT_EQ(script::row(22), framed());
    });
    script::keys("\x1b\x1b");
    EXPECT_TRUE(runLetters(letters));
}

// The repeats are 78 columns divided by the length of the unit, rounded down: "asdf " has 5
// characters and fits 15 times, "asd " has 4 and fits 19 times. The row of 35 letters has no
// Enter, as the 35th letter starts the drill. Enter alone leaves a single space as the unit, which
// makes a line of 77 spaces.
const DrillCase drillCases[] = {
    {"FourLetters", "asdf\r", "asdf ", 15},
    {"ThirtyFiveLettersStartAtOnce", "abcdefghijklmnopqrstuvwxyz;,./12345", "abcdefghijklmnopqrstuvwxyz;,./12345 ", 2},
    {"EnterAlone", "\r", " ", 78},
    {"OneLetter", "j\r", "j ", 39},
    {"BackspaceDropsALetter", "asx\bd\r", "asd ", 19},
    {"BackspaceOnEmptyEntry", "\b\bk\r", "k ", 39},
    {"CodePage437Letter", "\x82\xe9\r", "\x82\xe9 ", 26},
};

INSTANTIATE_TEST_SUITE_P(Letters, DrillLine, ::testing::ValuesIn(drillCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LetterPracticeTest, ScreenBeforeTheFirstLetter) {
    script::probe([] {
        EXPECT_EQ(script::row(2), framed("Letter Practice"));
        EXPECT_EQ(script::attrs(2), hex(ink(9)) + hex(ink(14), 15) + hex(ink(7), 63) + hex(ink(9)));
        EXPECT_EQ(script::row(22), framed("      " + prompt));
        // Each expected row adds up to 80 columns, here 1 + 6 + 71 + 1 + 1. The prompt's colour
        // runs on past its 56 letters, so a run of blanks is coloured as well.
        EXPECT_EQ(script::attrs(22), hex(ink(9)) + hex(ink(7), 6) + hex(ink(13), 71) + hex(ink(7)) + hex(ink(9)));
        EXPECT_EQ(script::row(23), framed(std::string(28, ' ') + "Press ESC to exit"));
        EXPECT_EQ(script::attrs(23), hex(ink(9)) + hex(ink(7), 28) + hex(ink(15), 22) + hex(ink(7), 28) + hex(ink(9)));
    });
    script::key(27);
    EXPECT_TRUE(runLetters(letters));
    // Leaving from the prompt must also clear it from the screen.
    EXPECT_EQ(script::row(22), framed());
}

TEST_F(LetterPracticeTest, DrillOfFourLettersHasFifteenWords) {
    std::string drill = repeated("asdf ", 15);
    script::keys("asdf\r");
    // 74 characters in 60000 ms give 74 keys a minute, and the 15 words give 15 words a minute.
    typeOver(drill, 60000);
    // The figures wait for the key that ends the pass, so row 21 is still blank when the last
    // letter has been typed.
    script::probe([] { EXPECT_EQ(script::row(21), framed()); });
    script::key('x');
    script::probe([] {
        EXPECT_EQ(script::row(21), framed("     Keys/min: 74  Accuracy: 100%  WPM: 15"));
        EXPECT_EQ(script::row(9), framed());
    });
    script::keys("\x1b\x1b");
    EXPECT_TRUE(runLetters(letters));
}

class KeyAfterAPass : public PracticeScreen<::testing::TestWithParam<KeyPressCase>> {};

TEST_P(KeyAfterAPass, IsSwallowedWholeAndTheSameDrillFollows) {
    LetterPractice letters{console, keyTable};
    std::string drill = repeated("fj ", 26);
    script::keys("fj\r");
    // The drill has 77 characters and 26 words. In 26 seconds that is 177.69 keys a minute, shown
    // as 177, and 60 words a minute.
    typeOver(drill, 26000);
    press(GetParam());
    script::probe([&] {
        EXPECT_EQ(script::row(8), framed(drill));
        EXPECT_EQ(script::row(9), framed());
        EXPECT_EQ(script::row(21), framed("     Keys/min: 177  Accuracy: 100%  WPM: 60"));
    });
    // The 'f' must be the first letter of the new pass. Anything left over from the key before it
    // would stand on row 9 as well.
    script::key('f');
    script::probe([] { EXPECT_EQ(script::row(9), framed("f")); });
    script::keys("\x1b\x1b");
    EXPECT_TRUE(runLetters(letters));
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyAfterAPass, ::testing::ValuesIn(continueKeys), keyPressName);

TEST_F(LetterPracticeTest, EnterAloneIsTypedWithTheRightThumb) {
    captureBaseline();
    script::key('\r');
    script::probe([this] {
        EXPECT_EQ(script::row(8), framed(std::string(77, ' ')));
        // The drill is made of spaces, so the key to press next is the space bar: the right thumb
        // blinks, and the letter row 16 stays as it was.
        EXPECT_EQ(script::attrs(20), withAttrs(baseline[20], rightThumb.x, ink(blink | rightThumbColour)));
        EXPECT_EQ(script::attrs(16), baseline[16]);
    });
    script::keys("\x1b\x1b");
    EXPECT_TRUE(runLetters(letters));
}

TEST_F(LetterPracticeTest, ChosenKeysStayLitAndTheLastFingerBlinks) {
    captureBaseline();
    // Backspace takes away the second 'a'. Its key stays lit, because the first 'a' is still in
    // the entry, and the blinking finger goes back to that of 'b', now the last letter.
    script::keys("aba\b");
    script::probe([this] {
        EXPECT_EQ(script::row(8), framed("ab"));
        EXPECT_EQ(script::attrs(16), withAttrs(baseline[16], keyA.x, highlight));
        // Row 18 carries the tops of the left little and index fingers too.
        EXPECT_EQ(script::attrs(18), withAttrs(withAttrs(baseline[18], keyB.x, highlight), leftIndex.x,
                                               ink(blink | leftIndexColour)));
        EXPECT_EQ(script::attrs(20), withAttrs(baseline[20], leftIndex.x, ink(blink | leftIndexColour)));
    });
    script::key(27);
    EXPECT_TRUE(runLetters(letters));
}

TEST_F(LetterPracticeTest, RemovingTheUpperCaseUnlightsTheKeyTheLowerCaseShares) {
    captureBaseline();
    // Both letters lie on one key. Taking 'A' out unlights it and leaves it in the upper case
    // colour, although 'a' is still chosen. The finger goes on blinking for 'a', now the last
    // letter.
    script::keys("aA\b");
    script::probe([this] {
        EXPECT_EQ(script::row(8), framed("a"));
        EXPECT_EQ(script::attrs(16), withAttrs(baseline[16], keyA.x, ink(upperColour)));
        EXPECT_EQ(script::attrs(20), withAttrs(baseline[20], leftLittle.x, ink(blink | leftLittleColour)));
    });
    script::key(27);
    EXPECT_TRUE(runLetters(letters));
}

TEST_F(LetterPracticeTest, RemovingTheLastLetterUnlightsKeyAndFinger) {
    captureBaseline();
    // With the entry empty again no finger may blink, so row 20 equals the baseline, and the key
    // is back in its lower case colour.
    script::keys("s\b");
    script::probe([this] {
        EXPECT_EQ(script::row(8), framed());
        EXPECT_EQ(script::attrs(16), withAttrs(baseline[16], keyS.x, ink(lowerColour)));
        EXPECT_EQ(script::attrs(20), baseline[20]);
    });
    script::key(27);
    EXPECT_TRUE(runLetters(letters));
}

TEST_F(LetterPracticeTest, ChosenKeysGoOutWhenTheDrillStarts) {
    captureBaseline();
    // 's' is chosen first and 'a' last, which tells the two kinds of light apart: in the drill 's'
    // is lit as the next letter to type, while 'a', the last one chosen, has gone out.
    script::keys("sa\r");
    script::probe([this] {
        EXPECT_EQ(script::row(8), framed(repeated("sa ", 26)));
        EXPECT_EQ(script::attrAt(keyS.x, keyS.y), highlight);
        EXPECT_EQ(script::attrAt(keyA.x, keyA.y), ink(lowerColour));
    });
    script::keys("\x1b\x1b");
    EXPECT_TRUE(runLetters(letters));
}

TEST_F(LetterPracticeTest, EscAtThePromptLeavesNoKeyOrFingerLit) {
    captureBaseline();
    script::keys("sa\x1b");
    EXPECT_TRUE(runLetters(letters));
    // Read directly and not in a probe, since the screen is examined after run has returned.
    EXPECT_EQ(script::row(8), framed());
    EXPECT_EQ(script::attrs(16), withAttrs(withAttrs(baseline[16], keyA.x, ink(lowerColour)), keyS.x, ink(lowerColour)));
    for (int y : {18, 20}) EXPECT_EQ(script::attrs(y), baseline[y]) << "row " << y;
}

TEST_F(LetterPracticeTest, GuidanceIsClearedWhileAPassAwaitsItsKey) {
    captureBaseline();
    std::string drill = repeated("fj ", 26);
    script::keys("fj\r");
    typeOver(drill, 26000);
    script::probe([this, drill] {
        // No key follows the last letter yet, so the typed line still stands on row 9 while the
        // keys and fingers have already gone dark.
        EXPECT_EQ(script::row(9), framed(drill));
        EXPECT_EQ(script::attrs(16), withAttrs(withAttrs(baseline[16], keyF.x, ink(lowerColour)), keyJ.x, ink(lowerColour)));
        for (int y : {18, 20}) EXPECT_EQ(script::attrs(y), baseline[y]) << "row " << y;
    });
    script::keys("x\x1b\x1b");
    EXPECT_TRUE(runLetters(letters));
}

// One pass is finished, 'x' starts the next, and Esc breaks that one off after two letters. The
// prompt must come back with the figures of the first pass gone and take new letters, here 'd'.
TEST_F(LetterPracticeTest, EscWhileTypingGoesBackToTheLetterPrompt) {
    std::string drill = repeated("as ", 26);
    script::keys("as\r");
    typeOver(drill, 20000);
    script::key('x');
    script::keys("as\x1b");
    script::probe([] {
        EXPECT_EQ(script::row(8), framed());
        EXPECT_EQ(script::row(9), framed());
        EXPECT_EQ(script::row(21), framed());
        EXPECT_EQ(script::row(22), framed("      " + prompt));
    });
    script::keys("d\r");
    script::probe([] { EXPECT_EQ(script::row(8), framed(repeated("d ", 39))); });
    script::keys("\x1b\x1b");
    EXPECT_TRUE(runLetters(letters));
    // The finished pass took 20000 ms; the passes broken off add nothing to it here.
    EXPECT_EQ(letters.elapsedSeconds(), 20u);
}

// The same object runs twice, so the seconds must start from zero in each run: the second gives 7,
// not 27.
TEST_F(LetterPracticeTest, EachRunHandsOverOnlyItsOwnSeconds) {
    std::string drill = repeated("as ", 26);
    for (std::uint32_t seconds : {20u, 7u}) {
        script::keys("as\r");
        typeOver(drill, seconds * 1000);
        script::keys("x\x1b\x1b");
        EXPECT_TRUE(runLetters(letters));
        EXPECT_EQ(letters.elapsedSeconds(), seconds);
    }
}

TEST_F(LetterPracticeTest, EnterWhileTypingStartsTheSameDrillAgain) {
    std::string drill = repeated("kl ", 26);
    script::keys("kl\r");
    // 'k' is right and 'x' is wrong where 'l' is due, and Enter comes long before the end. The
    // drill starts afresh with an empty row 9 and no figures, without going back to the letter
    // prompt.
    script::keys("kx\r");
    script::probe([&] {
        EXPECT_EQ(script::row(8), framed(drill));
        EXPECT_EQ(script::row(9), framed());
        EXPECT_EQ(script::row(21), framed());
    });
    script::keys("\x1b\x1b");
    EXPECT_TRUE(runLetters(letters));
}

}  // namespace
}  // namespace zu
