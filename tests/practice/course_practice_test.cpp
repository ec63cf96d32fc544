// Course practice as the learner meets it: the command prompt and its commands, the end of the
// course, the jump entry, leaving a line and leaving the course, and the stored place.
#include "practice/course_practice.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/practice/practice_screen.h"
#include "tests/support/script.h"

namespace zu {
namespace {
using namespace practice_test;

const char* const courseText = "first\nsecond\nthird\n";
const char* const courseLines[] = {"first", "second", "third"};

std::string placeRow(int line) { return framed("  The current line: " + std::to_string(line)); }

// Loads the lines and then runs the course over the queued keys. ScriptEnded means the course
// still wanted a key when the queue had run out, so true shows that it returned by itself.
bool runCourse(CoursePractice& course) {
    try {
        course.loadLines();
        course.run();
        return true;
    } catch (const script::ScriptEnded&) {
        return false;
    }
}

void expectPrompt() {
    EXPECT_EQ(script::row(6), framed("  What do you like?"));
    EXPECT_EQ(script::row(7), framed("  Please press 'C' to practise the current, 'L' to do the last one,"));
    EXPECT_EQ(script::row(8), framed("   'J' to jump, Enter to do the next, Esc to exit."));
    // Columns count from 1: the frame is column 1, two spaces follow, and the text begins in
    // column 4.
    EXPECT_EQ(script::attrAt(4, 6), ink(3));
}

// Checks, once typing has begun, that line number `line` is the one offered.
void expectLineOffered(int line) {
    EXPECT_EQ(script::row(5), placeRow(line));
    // Rows 6 and 7 held the prompt and must be blank again. Row 9 is where typed letters appear,
    // so its being blank shows that the key which chose the line was not typed into it.
    EXPECT_EQ(script::row(6), framed());
    EXPECT_EQ(script::row(7), framed());
    EXPECT_EQ(script::row(8), framed(courseLines[line - 1]));
    EXPECT_EQ(script::row(9), framed());
}

class CoursePracticeTest : public PracticeScreen<> {
protected:
    // Built anew for each test, so the stream starts at the first line every time.
    std::istringstream file{courseText};
};

// start is the stored place handed to the course, keys is what is pressed at the prompt, and line
// is the number, counted from 1, that must then be offered.
struct CommandCase {
    const char* name;
    std::int16_t start;
    const char* keys;
    int line;
};

class PromptCommand : public PracticeScreen<::testing::TestWithParam<CommandCase>> {};

TEST_P(PromptCommand, OffersTheChosenLine) {
    std::istringstream file(courseText);
    CoursePractice course(console, keyTable, file, GetParam().start);
    script::keys(GetParam().keys);
    int line = GetParam().line;
    script::probe([line] { expectLineOffered(line); });
    // The first Esc leaves the line for the prompt and the second leaves the course. With one of
    // them missing, runCourse would run out of keys and return false.
    script::keys("\x1b\x1b");
    EXPECT_TRUE(runCourse(course));
    EXPECT_EQ(course.currentLine(), line);
}

const CommandCase commandCases[] = {
    {"CurrentUpper", 2, "C", 2},
    {"CurrentLower", 2, "c", 2},
    {"Digit", 2, "5", 2},
    {"Space", 2, " ", 2},
    {"OtherKey", 2, "x", 2},
    {"Next", 2, "\r", 3},
    {"LastUpper", 2, "L", 1},
    {"LastLower", 3, "l", 2},
    {"LastAtFirstLine", 1, "L", 1},
    {"JumpEnterAlone", 2, "J\r", 1},
    {"JumpZero", 3, "j0\r", 1},
    {"JumpOne", 3, "J1\r", 1},
    {"JumpTwo", 1, "J2\r", 2},
    {"JumpPastTheEnd", 1, "J99\r", 3},
    {"JumpIgnoresEscAndLetters", 1, "J\x1bq2\r", 2},
    {"JumpWrapsToNegative", 2, "J40000\r", 1},
};

INSTANTIATE_TEST_SUITE_P(Keys, PromptCommand, ::testing::ValuesIn(commandCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoursePracticeTest, ScreenAtTheFirstPrompt) {
    CoursePractice course(console, keyTable, file, 2);
    script::probe([] {
        EXPECT_EQ(script::row(2), framed("Course"));
        EXPECT_EQ(script::row(5), placeRow(2));
        EXPECT_EQ(script::attrAt(4, 5), ink(2));
        expectPrompt();
        EXPECT_EQ(script::row(22), framed(std::string(16, ' ') + "Press Esc to exit"));
    });
    // Esc at the prompt leaves at once and keeps the stored line.
    script::key(27);
    EXPECT_TRUE(runCourse(course));
    EXPECT_EQ(course.currentLine(), 2);
}

TEST_F(CoursePracticeTest, EnterOnTheLastLineShowsTheEndAndKeepsTheLine) {
    CoursePractice course(console, keyTable, file, 3);
    script::key('\r');
    script::probe([] {
        EXPECT_EQ(script::row(9), framed("  This is end of the coruse."));
        // The runs cover the 80 columns: 1 for the frame, 2 spaces, 26 for the notice, 50 blank
        // and 1 for the frame.
        EXPECT_EQ(script::attrs(9), hex(ink(9)) + hex(ink(7), 2) + hex(ink(14), 26) + hex(ink(7), 50) + hex(ink(9)));
        EXPECT_EQ(script::row(6), framed());
    });
    script::key('x');
    script::probe([] { expectLineOffered(3); });
    script::keys("\x1b\x1b");
    EXPECT_TRUE(runCourse(course));
    EXPECT_EQ(course.currentLine(), 3);
}

TEST_F(CoursePracticeTest, EndOfCourseNoticeWaitsForAnOrdinaryKey) {
    CoursePractice course(console, keyTable, file, 3);
    script::key('\r');
    // An extended key must leave the notice standing. The probe after it finds the text still
    // there, and the ordinary 'x' then takes it away.
    script::extended(72);
    script::probe([] { EXPECT_EQ(script::row(9), framed("  This is end of the coruse.")); });
    script::key('x');
    script::probe([] { expectLineOffered(3); });
    script::keys("\x1b\x1b");
    EXPECT_TRUE(runCourse(course));
    EXPECT_TRUE(script::queueEmpty());
}

// The only line is also the last one, so Enter at the prompt brings the notice both times. The
// keys go: Enter, 'x' to typing, Esc to the prompt, Enter, 'x' to typing, then Esc twice to leave.
TEST_F(CoursePracticeTest, OneLineCourseEndsAtEveryEnter) {
    std::istringstream one("only\n");
    CoursePractice course(console, keyTable, one, 1);
    script::keys("\r");
    script::probe([] { EXPECT_EQ(script::row(9), framed("  This is end of the coruse.")); });
    script::keys("x");
    script::probe([] { EXPECT_EQ(script::row(8), framed("only")); });
    script::keys("\x1b\r");
    script::probe([] { EXPECT_EQ(script::row(9), framed("  This is end of the coruse.")); });
    script::keys("x\x1b\x1b");
    EXPECT_TRUE(runCourse(course));
    EXPECT_EQ(course.currentLine(), 1);
}

TEST_F(CoursePracticeTest, JumpAsksForTheLineInABox) {
    CoursePractice course(console, keyTable, file, 1);
    script::key('J');
    script::probe([] {
        EXPECT_EQ(script::row(6), framed("  Which line would you practise?"));
        EXPECT_EQ(script::attrAt(4, 6), ink(10));
        // The box is drawn with the double-line characters of code page 437 and has room for 18
        // columns between its sides.
        EXPECT_EQ(script::row(7), framed("  \xc9" + std::string(18, '\xcd') + "\xbb"));
        EXPECT_EQ(script::row(8), framed("  \xba" + std::string(18, ' ') + "\xba"));
        EXPECT_EQ(script::row(9), framed("  \xc8" + std::string(18, '\xcd') + "\xbc"));
    });
    script::key('2');
    script::probe([] {
        // The literal is split before the 2 because a hex escape takes in all hex digits that
        // follow, and \xba2 would be read as one number. The digit takes one of the 18 columns,
        // leaving 17 spaces.
        EXPECT_EQ(script::row(8), framed("  \xba" "2" + std::string(17, ' ') + "\xba"));
        EXPECT_EQ(script::attrAt(5, 8), ink(15));
    });
    script::key('\r');
    script::probe([] { expectLineOffered(2); });
    script::keys("\x1b\x1b");
    EXPECT_TRUE(runCourse(course));
}

TEST_F(CoursePracticeTest, EscWhileTypingGoesBackToThePrompt) {
    CoursePractice course(console, keyTable, file, 1);
    // 'c' takes the current line, 'f' and 'i' are its first two letters, and Esc breaks off there.
    // Row 21 stays blank, as an unfinished line has no figures to show.
    script::keys("cfi\x1b");
    script::probe([] {
        expectPrompt();
        EXPECT_EQ(script::row(9), framed());
        EXPECT_EQ(script::row(21), framed());
    });
    script::key(27);
    EXPECT_TRUE(runCourse(course));
    EXPECT_TRUE(script::queueEmpty());
    EXPECT_EQ(course.currentLine(), 1);
}

class KeyAfterACourseLine : public PracticeScreen<::testing::TestWithParam<KeyPressCase>> {};

TEST_P(KeyAfterACourseLine, IsSwallowedWholeAndThePromptFollowsTheFigures) {
    std::istringstream file(courseText);
    CoursePractice course(console, keyTable, file, 1);
    script::key('c');
    // Five letters in 5000 ms are 60 keys a minute, and one word in 5 seconds is 12 words a
    // minute, the figures expected on row 21 below.
    typeOver("first", 5000);
    // Any part of the key press left in the queue would be taken as a command at the prompt. The
    // probe would then find a line offered where the prompt should be.
    press(GetParam());
    script::probe([] {
        expectPrompt();
        EXPECT_EQ(script::row(5), placeRow(1));
        EXPECT_EQ(script::row(9), framed());
        EXPECT_EQ(script::row(21), framed("     Keys/min: 60  Accuracy: 100%  WPM: 12"));
    });
    script::key(27);
    EXPECT_TRUE(runCourse(course));
    EXPECT_EQ(course.currentLine(), 1);
    EXPECT_EQ(course.elapsedSeconds(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyAfterACourseLine, ::testing::ValuesIn(continueKeys), keyPressName);

TEST_F(CoursePracticeTest, EnterWhileTypingGoesBackWithoutStatistics) {
    CoursePractice course(console, keyTable, file, 2);
    script::keys("cs\r");
    script::probe([] {
        expectPrompt();
        EXPECT_EQ(script::row(21), framed());
    });
    script::key(27);
    EXPECT_TRUE(runCourse(course));
    EXPECT_EQ(course.currentLine(), 2);
}

// stored is the place the course is given, which may lie outside it, and line is the place that
// must come of it.
struct StartCase {
    const char* name;
    std::int16_t stored;
    int line;
};

class StoredPlace : public PracticeScreen<::testing::TestWithParam<StartCase>> {};

TEST_P(StoredPlace, IsBroughtIntoTheCourseBeforeTheFirstPrompt) {
    std::istringstream file(courseText);
    CoursePractice course(console, keyTable, file, GetParam().stored);
    int line = GetParam().line;
    // Checked at the prompt and again once typing begins, so the number shown and the line really
    // offered are both known to be the corrected one.
    script::probe([line] { EXPECT_EQ(script::row(5), placeRow(line)); });
    script::key('c');
    script::probe([line] { expectLineOffered(line); });
    script::keys("\x1b\x1b");
    EXPECT_TRUE(runCourse(course));
    EXPECT_EQ(course.currentLine(), line);
}

// The course has three lines: 0 and -4 are raised to 1, 9999 is lowered to 3, and 2 is left alone.
const StartCase startCases[] = {
    {"Zero", 0, 1},
    {"Negative", -4, 1},
    {"PastTheEnd", 9999, 3},
    {"InRange", 2, 2},
};

INSTANTIATE_TEST_SUITE_P(Lines, StoredPlace, ::testing::ValuesIn(startCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoursePracticeTest, EmptyCourseShowsTheNoticeAndLeaves) {
    std::istringstream empty("");
    CoursePractice course(console, keyTable, empty, 7);
    // One key is enough to put the notice away, and the course then returns without showing a
    // prompt, so no Esc is queued.
    script::key('x');
    EXPECT_TRUE(runCourse(course));
    EXPECT_TRUE(script::queueEmpty());
    EXPECT_EQ(script::row(10), script::rowOf({{4, "Sorry, the sample file may be empty."}}));
    // With no lines there is no range to bring the stored place into, so 7 is handed back
    // unchanged.
    EXPECT_EQ(course.currentLine(), 7);
}

}  // namespace
}  // namespace zu
