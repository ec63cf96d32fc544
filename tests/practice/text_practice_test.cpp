// Text practice on the script device: the question, the pages with their numbers and notice, the
// typing with its marks, the timing of the passage and its statistics line.
#include "practice/text_practice.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "console/console.h"
#include "console/input.h"
#include "console/random.h"
#include "tests/support/script.h"

namespace zu {
namespace {

// Checks a text practice from its opening question to its closing figures, screen row by screen
// row. The fixture loads a string as the sample, a test queues keys and probes, and run then plays
// them; a probe sees the screen as the keys before it left it. The number asked for and a random
// draw decide the passage, whose pages hold up to ten lines in rows 2 to 11, with the typing from
// row 15 down. Tests that stop partway expect ScriptEnded, the others let run return. Colours are
// compared as hex text.
const std::string ruler = "----+----+----+----+----+----+----+----+----+----+----+----+----+----+----+";

// Fills a row to the 80 columns of the screen. s must not be longer than that, since the unsigned
// subtraction would wrap to a huge count.
std::string padded(const std::string& s) { return s + std::string(80 - s.size(), ' '); }

std::string hex(int attr, int cells) {
    char two[3];
    std::snprintf(two, sizeof two, "%02x", attr);
    std::string out;
    for (int i = 0; i < cells; ++i) out += two;
    return out;
}

// Columns count from 1 and a cell takes two hex digits, so column 3 starts at offset 4 and five
// cells give ten characters.
std::string attrSpan(int x, int y, int cells) { return script::attrs(y).substr(std::size_t(2 * (x - 1)), std::size_t(2 * cells)); }

std::string sampleLine(int number) {
    char text[32];
    std::snprintf(text, sizeof text, "Line %02d of the sample", number);
    return text;
}

std::string numberedFile(int lines) {
    std::string file;
    for (int i = 1; i <= lines; ++i) file += sampleLine(i) + "\n";
    return file;
}

void expectRulers() {
    EXPECT_EQ(script::row(1), padded("  " + ruler));
    EXPECT_EQ(script::row(14), padded("  " + ruler));
    EXPECT_EQ(attrSpan(3, 1, 75), hex(13, 75));
    EXPECT_EQ(attrSpan(3, 14, 75), hex(13, 75));
}

// The page rows: line numbers from firstLine on, shown lines, the rest blank.
void expectPage(int firstLine, int shown) {
    for (int i = 0; i < 10; ++i) {
        std::string expected = i < shown ? std::to_string((i + 1) % 10) + " " + sampleLine(firstLine + i) : "";
        EXPECT_EQ(script::row(2 + i), padded(expected)) << "page row " << i + 1;
        if (i < shown) {
            EXPECT_EQ(attrSpan(1, 2 + i, 1), hex(7, 1));
            int length = int(sampleLine(firstLine + i).size());
            EXPECT_EQ(attrSpan(3, 2 + i, length), hex(10, length));
        }
    }
}

void expectNotice(int linesToCome) {
    if (linesToCome == 0) {
        EXPECT_EQ(script::row(13), padded(""));
        return;
    }
    std::string count = std::to_string(linesToCome);
    EXPECT_EQ(script::row(13),
              padded(std::string(25, ' ') + "-------- There are more " + count + " lines to go on ---->>>"));
    // The count starts in column 50, after 25 blanks and 24 characters of text, and the rest
    // shifts with its digits: column 52 after 15, column 51 after 5.
    EXPECT_EQ(attrSpan(26, 13, 24), hex(9, 24));
    EXPECT_EQ(attrSpan(50, 13, int(count.size())), hex(13, int(count.size())));
    EXPECT_EQ(attrSpan(50 + int(count.size()), 13, 23), hex(9, 23));
}

class TextPracticeTest : public ::testing::Test {
protected:
    void SetUp() override { random.seed(1); }
    void useFile(const std::string& file) {
        stream.str(file);
        practice.setSource(stream);
        practice.loadLines();
    }

    script::Session session;
    Console& console = session.console;
    Random random;
    std::istringstream stream;
    // Declared last because it is built from the console, the generator and the stream above it.
    TextPractice practice{console, random, stream};
};

struct RequestCase {
    const char* name;
    int tableLines;
    std::uint32_t seed;  // its first draw puts the start where firstLine says
    const char* typed;
    int firstLine;
    int shown;
    int notice;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

class TextPracticeRequest : public TextPracticeTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(TextPracticeRequest, FirstPageShowsTheChosenLines) {
    const RequestCase& c = GetParam();
    useFile(numberedFile(c.tableLines));
    random.seed(c.seed);
    script::keys(c.typed);
    script::probe([&] {
        expectRulers();
        expectPage(c.firstLine, c.shown);
        expectNotice(c.notice);
        for (int y = 15; y <= 25; ++y) EXPECT_EQ(script::row(y), padded("")) << "typing row " << y;
        EXPECT_EQ(console.cursorColumn(), 3);
        EXPECT_EQ(console.cursorRow(), 15);
    });
    EXPECT_THROW(practice.run(), script::ScriptEnded);
}

// Seed 2000 draws 6569 (start 5 of 25), seed 7000 draws 22897 (start 17), seed 9000 draws 29428
// (start 3 of 4), seed 10000 draws 32694 (start 24).
INSTANTIATE_TEST_SUITE_P(
    Requests, TextPracticeRequest,
    ::testing::Values(RequestCase{"EnterAlone", 25, 2000, "\r", 6, 10, 0},
                      RequestCase{"Zero", 25, 2000, "0\r", 6, 10, 0},
                      RequestCase{"EnterAloneNearTheEndEndsWithTheLastLine", 25, 7000, "\r", 16, 10, 0},
                      RequestCase{"EnterAloneOnAShortTableGivesAllFromTheFirst", 4, 9000, "\r", 1, 4, 0},
                      RequestCase{"AboveCountGivesAllFromTheFirst", 25, 7000, "40\r", 1, 10, 15},
                      RequestCase{"EscIgnoredAtTheQuestion", 25, 7000, "\x1b" "3\r", 18, 3, 0},
                      RequestCase{"ThreeNearTheEnd", 25, 10000, "3\r", 23, 3, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextPracticeTest, AsksForTheNumberOfLines) {
    useFile(numberedFile(3));
    script::keys("12");
    script::probe([] {
        EXPECT_EQ(script::row(12), padded("         How many lines would you practise?"));
        EXPECT_EQ(script::row(13), padded("         \xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB"));
        // The literal is split because a hex escape takes in every hex digit that follows it;
        // unsplit, the 1 and 2 would become part of the escape.
        EXPECT_EQ(script::row(14), padded("         \xBA" "12          \xBA"));
        EXPECT_EQ(script::row(15), padded("         \xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC"));
        EXPECT_EQ(attrSpan(10, 12, 34), hex(10, 34));
        EXPECT_EQ(attrSpan(10, 13, 14), hex(10, 14));
        EXPECT_EQ(attrSpan(11, 14, 2), hex(15, 2));
    });
    EXPECT_THROW(practice.run(), script::ScriptEnded);
}

TEST_F(TextPracticeTest, PagesOfTenTenAndFiveWithTheNoticeOfLinesToCome) {
    useFile(numberedFile(25));
    script::keys("25\r");
    script::probe([] {
        expectPage(1, 10);
        expectNotice(15);
    });
    // Ten Enters skip ten untouched lines, and no further key is needed to turn the page.
    script::keys(std::string(10, '\r'));
    script::probe([] {
        expectRulers();
        expectPage(11, 10);
        expectNotice(5);
    });
    script::keys(std::string(10, '\r'));
    script::probe([] {
        expectRulers();
        expectPage(21, 5);
        expectNotice(0);
    });
    EXPECT_THROW(practice.run(), script::ScriptEnded);
}

TEST_F(TextPracticeTest, EnterMidLineShowsDotsAndGoesOnAtOnceWithTheRestWrong) {
    useFile("abcd\nef\ngh\n");
    script::keys("\r");
    script::key('a', 1000);
    script::keys("b\r");
    script::probe([&] {
        EXPECT_EQ(script::row(15), padded("  ab..."));
        EXPECT_EQ(console.cursorColumn(), 3) << "no key is awaited after an early Enter";
        EXPECT_EQ(console.cursorRow(), 16);
    });
    script::keys("\rgh");
    script::probe([] { EXPECT_EQ(script::row(17), padded("  gh")); });
    script::key('q');
    script::probe([] {
        // Of the 8 characters in the passage, c, d, e and f were never typed: 50%. The keys after
        // the first come without delay, so the time counted is the stopwatch's floor of 25 ms, in
        // which 8 characters make 19200 a minute and 3 words make 7200.
        EXPECT_EQ(script::row(14), padded("        Keys/min: 19200  Accuracy: 50%  WPM: 7200  Words: 3"));
        EXPECT_EQ(script::row(15), padded("           Could you really type so fast?"));
    });
    script::key('q');
    practice.run();
    EXPECT_TRUE(script::queueEmpty());
}

// Typed "abxcd" for "ab cd" (a key a second from 1000 ms), Esc as the key after the full line,
// then "e", Backspace and Enter for "ef". The watch starts at 1050, after the 50 ms tone, and stops
// at 9000: 7.95 s for 7 characters, 2 wrong (the blank typed as x, the f never typed: the erased e
// keeps its right mark), 3 words.
TEST_F(TextPracticeTest, FiguresOfAPassageFromItsMarksAndTime) {
    useFile("ab cd\nef\n");
    script::keys("\r");
    script::key('a', 1000);
    for (char c : std::string("bxcd")) script::key(c, 1000);
    script::probe([] {
        EXPECT_EQ(script::row(15), padded("  abxcd"));
        // Only the third cell carries the wrong mark, 70: x stands where the blank belongs, and
        // the c and d after it count as right again.
        EXPECT_EQ(attrSpan(3, 15, 5), "0f0f700f0f");
    });
    // Here Esc is merely the key awaited after a full line and does not end the passage.
    script::key(27, 1000);
    script::key('e', 1000);
    script::key(8, 1000);
    script::key(13, 1000);
    script::probe([] {
        // The figures are cut, not rounded: 7 characters in 7.95 s are 52.8 a minute, 5 of 7 right
        // is 71.4%, and 3 words are 22.6 a minute.
        EXPECT_EQ(script::row(14), padded("        Keys/min: 52  Accuracy: 71%  WPM: 22  Words: 3"));
        EXPECT_EQ(attrSpan(9, 14, 46), hex(13, 46));
        EXPECT_EQ(script::row(15), padded("")) << "no note below 1000 keys a minute";
        for (int y : {1, 2, 13, 16}) EXPECT_EQ(script::row(y), padded(""));
    });
    script::key(' ');
    practice.run();
    EXPECT_TRUE(script::queueEmpty());
    ASSERT_EQ(script::tones().size(), 1u);
    EXPECT_EQ(script::tones()[0].hz, 500);
    EXPECT_EQ(script::tones()[0].startMs, 1000u);
    EXPECT_EQ(script::tones()[0].lengthMs, 50u);
    EXPECT_EQ(practice.elapsedSeconds(), 7u);
    // Reading the seconds also clears them, so a second call gives 0.
    EXPECT_EQ(practice.elapsedSeconds(), 0u);
}

TEST_F(TextPracticeTest, WaitsAfterALineAndAfterTheFiguresTakeAnExtendedKeyWhole) {
    useFile("ab\ncd\n");
    script::keys("\rab");
    // An extended key arrives as two codes. If the wait took only the first, the second would be
    // handled as typing on row 16.
    script::extended(72);
    script::probe([&] {
        EXPECT_EQ(script::row(15), padded("  ab"));
        EXPECT_EQ(script::row(16), padded(""));
        EXPECT_EQ(console.cursorColumn(), 3);
        EXPECT_EQ(console.cursorRow(), 16);
    });
    script::keys("cd");
    script::extended(80);
    script::probe([] { EXPECT_EQ(script::row(14), padded("        Keys/min: 9600  Accuracy: 100%  WPM: 4800  Words: 2")); });
    script::extended(59);
    practice.run();
    EXPECT_TRUE(script::queueEmpty()) << "both codes of each extended key were taken by the waits";
}

TEST_F(TextPracticeTest, EnterOnAnEmptyLineGoesOnWithoutDots) {
    useFile("\nab\n");
    // The first Enter answers the question, the second ends the empty line, where nothing was left
    // out that dots could stand for.
    script::keys("\r\r");
    script::probe([&] {
        EXPECT_EQ(script::row(15), padded(""));
        EXPECT_EQ(console.cursorColumn(), 3);
        EXPECT_EQ(console.cursorRow(), 16);
    });
    script::key(27);
    practice.run();
    EXPECT_TRUE(script::queueEmpty());
}

TEST_F(TextPracticeTest, EnterAsTheFirstKeyBeepsAndStartsTheTiming) {
    useFile("abc\n");
    script::keys("\r");
    script::key('\r', 2000);
    script::probe([] {
        ASSERT_EQ(script::tones().size(), 1u);
        EXPECT_EQ(script::tones()[0].startMs, 2000u);
        EXPECT_EQ(script::tones()[0].hz, 500);
        EXPECT_EQ(script::row(14), padded("        Keys/min: 7200  Accuracy: 0%  WPM: 2400  Words: 1"));
        EXPECT_EQ(script::row(15), padded("           Could you really type so fast?"));
        EXPECT_EQ(attrSpan(11, 15, 31), hex(14, 31));
    });
    script::key(' ');
    practice.run();
}

TEST_F(TextPracticeTest, EscWhileTypingEndsThePassageWithoutStatistics) {
    useFile("abcd\nef\n");
    script::keys("\r");
    script::key('a', 1000);
    // The tone holds the start back to 1050 ms and Esc comes at 3050, which makes exactly 2 s.
    script::key(27, 2050);
    practice.run();
    for (int y = 1; y <= 25; ++y) EXPECT_EQ(script::row(y), padded("")) << "row " << y;
    EXPECT_EQ(practice.elapsedSeconds(), 2u) << "a started passage counts even when left with Esc";
}

TEST_F(TextPracticeTest, EachRunHandsOverItsOwnSeconds) {
    useFile("abcd\nef\n");
    script::keys("\r");
    script::key('a', 1000);
    script::key(27, 2050);
    practice.run();
    EXPECT_EQ(practice.elapsedSeconds(), 2u);
    script::keys("\r");
    script::key('a', 1000);
    // This run lasts 3500 - 50 = 3450 ms. Had the first run's 2000 been carried over, the result
    // would be 5 and not 3.
    script::key(27, 3500);
    practice.run();
    EXPECT_EQ(practice.elapsedSeconds(), 3u);
    EXPECT_EQ(practice.elapsedSeconds(), 0u);
}

TEST_F(TextPracticeTest, PassageOfEmptyLinesShowsNoFiguresButWaits) {
    useFile("\n\n");
    script::keys("\r\r\r");
    // Without characters there is no rate to show, but the practice still waits: the blank queued
    // next must be used up.
    script::probe([] { EXPECT_EQ(script::row(14), padded("")); });
    script::key(' ');
    practice.run();
    EXPECT_TRUE(script::queueEmpty());
}

TEST_F(TextPracticeTest, EmptyTableApologisesAndReturnsAfterOneWholeKeyPress) {
    useFile("");
    script::extended(72);
    script::probe([] {
        EXPECT_EQ(script::row(10), padded("   Sorry, the sample file may be empty."));
        EXPECT_EQ(attrSpan(4, 10, 36), hex(14, 36));
        EXPECT_EQ(script::row(12), padded("")) << "no question";
    });
    practice.run();
    script::key('q');
    EXPECT_EQ(getKey(console), 'q') << "the scan code of the extended key was left unread";
}

TEST_F(TextPracticeTest, NewSourceOffersOnlyItsLinesAtTheNextRun) {
    useFile(numberedFile(3));
    std::istringstream other("Other text\n");
    practice.setSource(other);
    practice.loadLines();
    // Enter alone asks for up to ten lines, so an old line still in the table would show on the
    // page.
    script::keys("\r");
    script::probe([] {
        EXPECT_EQ(script::row(2), padded("1 Other text"));
        EXPECT_EQ(script::row(3), padded(""));
    });
    EXPECT_THROW(practice.run(), script::ScriptEnded);
}

}  // namespace
}  // namespace zu
