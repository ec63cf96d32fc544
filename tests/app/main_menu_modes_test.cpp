// The practice items through the main menu: their seconds add up into the record, the course place
// carries over, and the File item brings sentence and text practice to a file chosen later.
#include <gtest/gtest.h>

#include <sstream>

#include "app/tutor.h"
#include "keyboard/key_table.h"
#include "tests/practice/practice_screen.h"
#include "tests/support/script.h"
#include "tests/support/temp_folder.h"

namespace zu {
namespace {

constexpr int esc = 27, enter = 13;

class MainMenuModesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write("zu.txt", "sample line\n");
        folder.write("zucourse.txt", "one\ntwo\nthree\nfour\n");
        folder.write("zugame.txt", "word\n");
        folder.write("zu.rec", "2 100\n");
    }

    void runMenu() {
        Tutor tutor(session.console, {"zu.txt", "zucourse.txt", KeyboardSource::file("uk.key"), "zu.rec"}, DisplayMode::colour);
        // The menu does not read a template; the practice screens' one stands in for the intro's.
        std::istringstream keys(practice_test::keyTemplate);
        tutor.keyTable().read(keys);
        tutor.mainMenu();
        EXPECT_TRUE(script::queueEmpty());
    }

    // One letter-practice run: the letter a, the drill typed at one key per delayMs, then out.
    void letterRun(std::uint32_t delayMs) {
        script::key('2');
        script::key('a');
        script::key(enter);
        for (int i = 0; i < 77; ++i) script::key(i % 2 == 0 ? 'a' : ' ', i == 0 ? 0 : delayMs);
        script::key('x');
        script::key(esc);
        script::key(esc);
    }

    script::Session session;
    testing::TempFolder folder;
};

TEST_F(MainMenuModesTest, TwoLetterRunsAddTheirSecondsOnceAndExitWritesTheSum) {
    script::key('x');
    letterRun(100);  // 76 gaps of 100 ms: 7.6 s, 7 whole seconds
    letterRun(50);   // 3.8 s: 3 whole seconds
    script::key(esc);
    script::probe([] { EXPECT_EQ(script::text(15, 10, 44), "You spent 0 Hr 0 Min 10 Sec typing this time"); });
    script::key('x');
    runMenu();
    EXPECT_EQ(folder.read("zu.rec"), "2 110\n");
}

TEST_F(MainMenuModesTest, CourseLineChosenIsInTheRecordAfterExit) {
    script::key('x');
    script::key('1');
    script::probe([] { EXPECT_EQ(script::text(4, 5, 19), "The current line: 2"); });
    script::key(enter);
    script::probe([] { EXPECT_EQ(script::text(2, 8, 5), "three"); });
    script::key(esc);
    script::key(esc);
    script::key('e');
    script::key('x');
    runMenu();
    EXPECT_EQ(folder.read("zu.rec"), "3 100\n");
}

TEST_F(MainMenuModesTest, FileChosenLaterEnablesSentenceAndTextPractice) {
    std::remove("zu.txt");
    folder.write("other.txt", "from the other file\n");
    script::key('x');
    script::key('x');  // the missing sample file's message
    script::key('5');
    script::keys("other.txt");
    script::key(enter);
    script::key('3');
    script::probe([] {
        EXPECT_EQ(script::text(2, 2, 17), "Sentence Practice");
        EXPECT_EQ(script::text(2, 8, 19), "from the other file");
    });
    script::key(esc);
    script::key('4');
    script::key(enter);
    script::probe([] { EXPECT_EQ(script::text(3, 2, 19), "from the other file"); });
    script::key(esc);
    script::key('0');
    script::key('x');
    runMenu();
}

// A sample written in UTF-8 on a modern system: its quotes and dash are typed as the keyboard's
// own, and é is the code page's 130, the code a typed é arrives as.
class Utf8SampleTest : public MainMenuModesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Utf8SampleTest, ShowsTheSampleInCodePage437AndCountsTheAccentRight) {
    const bool typedRight = GetParam();
    const std::string shown = "\"quotes\", caf\x82 - fin";
    folder.write("zu.txt", "“quotes”, café — fin\n");
    script::key('x');
    script::key('3');
    script::probe([&] { EXPECT_EQ(script::row(8), practice_test::framed(shown)); });
    std::string typed = shown;
    if (!typedRight) typed[13] = 'e';
    practice_test::typeOver(typed, 6000);
    script::key('x');
    script::probe([&] {
        EXPECT_EQ(script::row(21), practice_test::framed(typedRight ? "     Keys/min: 200  Accuracy: 100%  WPM: 40"
                                                                    : "     Keys/min: 200  Accuracy: 95%  WPM: 40"));
    });
    script::key(esc);
    script::key('0');
    script::key('x');
    runMenu();
}

INSTANTIATE_TEST_SUITE_P(MainMenuModes, Utf8SampleTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AccentTyped" : "PlainETyped"; });

}  // namespace
}  // namespace zu
