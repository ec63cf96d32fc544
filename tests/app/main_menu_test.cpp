// The main menu as a learner meets it: the time report, the menu in its colours, wrong keys, help,
// the data files' error endings and Exit with the record.
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/tutor.h"
#include "console/console.h"
#include "tests/support/script.h"
#include "tests/support/temp_folder.h"

namespace zu {
namespace {

constexpr int esc = 27;

// Each test works in a temporary folder with a complete set of data files and removes or replaces
// what its case is about. The record holds the course line and the seconds practised, here 5 and
// two hours.
class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write("zu.txt", "The quick brown fox.\n");
        folder.write("zucourse.txt", "fff jjj\nddd kkk\n");
        folder.write("zugame.txt", "alpha beta\n\ngamma\n");
        folder.write("zu.rec", "5 7200\n");
    }

    // Keys and probes have to be queued before this call, because mainMenu() plays them all and
    // returns only after the exit. An empty queue at the end shows that the menu asked for exactly
    // as many keys as the test foresaw.
    void runMenu(DisplayMode mode = DisplayMode::colour) {
        Tutor tutor(session.console, {"zu.txt", "zucourse.txt", KeyboardSource::file("uk.key"), "zu.rec"}, mode);
        tutor.mainMenu();
        EXPECT_TRUE(script::queueEmpty());
    }

    script::Session session;
    testing::TempFolder folder;
};

std::string padded(std::string text, std::size_t width = 80) {
    // resize also cuts a text longer than the width, so expected rows must fit in 80 columns.
    text.resize(width, ' ');
    return text;
}

TEST_F(MainMenuTest, ShowsTotalTimeThenTheMenuInItsColours) {
    // Queued ahead of the first key, so it sees the screen while the time report waits: 7200
    // seconds are 2 Hr 0 Min 0 Sec.
    script::probe([] {
        EXPECT_EQ(script::text(10, 10, 58), "The total time you spent on practice was: 2 Hr 0 Min 0 Sec");
        EXPECT_EQ(script::attrAt(10, 10), 0x0E);
    });
    script::key('x');
    script::probe([] {
        EXPECT_EQ(script::text(35, 10, 9), "Main Menu");
        // 201 and 200 are the upper left and lower left corners of a double frame in code page
        // 437.
        EXPECT_EQ(script::text(28, 9, 1), std::string(1, char(201)));
        EXPECT_EQ(script::text(1, 24, 1), std::string(1, char(200)));
        const char* items[] = {"1 Course", "2 Letter  Practice", "3 Sentence Practice", "4 Text  Practice",
                               "5 File", "6 Game", "7 Help", "0 Exit"};
        for (int i = 0; i < 8; ++i) {
            std::string item = items[i];
            // The eight items fill rows 12 to 19.
            EXPECT_EQ(script::text(30, 12 + i, int(item.size())), item);
            // Digit and initial, the two ways to choose an item, stand out: the digit is yellow,
            // the blank and the initial light magenta, and the rest grey.
            EXPECT_EQ(script::attrAt(30, 12 + i), 0x0E) << item;
            EXPECT_EQ(script::attrAt(31, 12 + i), 0x0D) << item;
            EXPECT_EQ(script::attrAt(32, 12 + i), 0x0D) << item;
            EXPECT_EQ(script::attrAt(33, 12 + i), 0x07) << item;
        }
        EXPECT_EQ(script::attrAt(1, 1), 0x0F);
        EXPECT_EQ(script::attrAt(28, 9), 0x0E);
    });
    script::key(esc);
    // The report has 44 characters; the eight blanks after it check that columns 59 to 66 hold
    // nothing else.
    script::probe([] { EXPECT_EQ(script::text(15, 10, 52), "You spent 0 Hr 0 Min 0 Sec typing this time."  "        "); });
    script::key('x');
    runMenu(DisplayMode::mono);
    // Nothing was practised, so exit writes back the same course line and total.
    EXPECT_EQ(folder.read("zu.rec"), "5 7200\n");
}

TEST_F(MainMenuTest, KeysOutsideTheTableAskForAMenuKeyAndCursorKeysDoNothing) {
    const std::string message = "Please press number 0-7 or press initial letter in the menu.";
    script::key('x');
    // Two digits past the last item and a letter that no item starts with.
    for (int key : {'8', '9', 'q'}) {
        script::key(key);
        // The probe runs only inside runMenu(), so message, captured by reference, must live until
        // then.
        script::probe([&] {
            EXPECT_EQ(script::row(20), padded(std::string(13, ' ') + message));
            EXPECT_EQ(script::attrAt(14, 20), 0x0E);
        });
        // Takes the message away before the next key is tried.
        script::key('x');
    }
    // If this key brought up the message as well, the 0 after it would only dismiss that message
    // and not exit.
    script::extended(72);
    script::key('0');
    script::key('x');
    runMenu();
}

TEST_F(MainMenuTest, HelpShowsItsRowsAndAnyKeyReturns) {
    script::key('x');
    script::key('7');
    script::probe([] {
        EXPECT_EQ(script::row(2), padded(" " + std::string(24, ' ') + "HELP  (for QWERTY English keyboard)"));
        EXPECT_EQ(script::row(3), padded(""));
        EXPECT_EQ(script::row(5), padded(" upright, place your fingers on the home keys \"A S D F J K L ;\"; Place your"));
        EXPECT_EQ(script::row(11),
                  padded(" one hand, while it is fully pressed, strike the letter key using a finger of"));
        // The text of this row ends with its f at column 77, so the last three columns must be
        // blank.
        EXPECT_EQ(script::text(77, 11, 4), "f   ");
        EXPECT_EQ(script::row(18), padded(""));
        EXPECT_EQ(script::row(22), padded(" * You may use the Backspace to delete."));
        EXPECT_EQ(script::row(23), padded(""));
        EXPECT_EQ(script::row(24), padded(" " + std::string(22, ' ') + "Press any key to continue"));
        EXPECT_EQ(script::attrAt(2, 4), 0x0F);
    });
    // The extended key leaves the help on the screen and Esc closes it. Had the first closed it,
    // the menu would have taken Esc as Exit and the probe below would not find the menu.
    script::extended(80);
    script::key(esc);
    script::probe([] { EXPECT_EQ(script::text(35, 10, 9), "Main Menu"); });
    // The initial of Exit, in small letters here and as a capital in the next test.
    script::key('e');
    script::key('x');
    runMenu(DisplayMode::mono);
}

TEST_F(MainMenuTest, NoGameModesShowGameInRedAndIgnoreItsKeys) {
    script::key('x');
    script::probe([] {
        EXPECT_EQ(script::text(30, 17, 8), "6 Game  ");
        // Digit and text are both red, where an item that can be chosen has yellow and grey.
        EXPECT_EQ(script::attrAt(30, 17), 0x04);
        EXPECT_EQ(script::attrAt(33, 17), 0x04);
    });
    for (int key : {'6', 'G', 'g'}) {
        script::key(key);
        // The menu is still there, with no game and no message to dismiss.
        script::probe([] { EXPECT_EQ(script::text(35, 10, 9), "Main Menu"); });
    }
    script::key('E');
    script::key('x');
    runMenu(DisplayMode::monoNoGame);
}

TEST_F(MainMenuTest, AfterTheGameTheMenuIsBackOnTheColourModesBlue) {
    // Only empty lines, so the game has no words to play and returns after its opening input.
    folder.write("zugame.txt", "\n\n");
    script::key('x');
    script::key('6');
    script::keys("5\r");
    script::probe([] {
        EXPECT_EQ(script::text(35, 10, 9), "Main Menu");
        EXPECT_EQ(script::attrAt(1, 1), 0x1F);
        // The upper four bits are the background plus blink, so 1 means steady blue.
        EXPECT_EQ(script::attrAt(40, 5) >> 4, 1);
        EXPECT_EQ(script::attrAt(35, 10), 0x1E);
    });
    script::key(esc);
    script::key('x');
    runMenu(DisplayMode::colour);
}

TEST_F(MainMenuTest, MissingCourseFileEndsAfterAKeyWithoutTouchingTheRecord) {
    std::remove("zucourse.txt");
    // With both files gone the course is the one reported, which shows that it is opened first.
    std::remove("zugame.txt");
    script::key('x');
    script::probe([] { EXPECT_EQ(script::text(10, 10, 40), "Error: zucourse.txt course can not open."); });
    script::key('x');
    runMenu();
    EXPECT_EQ(folder.read("zu.rec"), "5 7200\n");
}

TEST_F(MainMenuTest, NamedPipeOrFolderAsCourseFileIsNotOpenedAndNeverBlocks) {
    std::remove("zucourse.txt");
    // Opening a pipe to read waits until somebody writes to it, so the menu has to look at the
    // kind of file before opening it; otherwise this test would hang.
    mkfifo("zucourse.txt", 0644);
    // Made under another name because zugame.txt is still needed as a file in the first run.
    mkdir("zugame.txt.d", 0755);
    script::key('x');
    script::probe([] { EXPECT_EQ(script::text(10, 10, 40), "Error: zucourse.txt course can not open."); });
    script::key('x');
    runMenu();
    std::remove("zucourse.txt");
    folder.write("zucourse.txt", "line\n");
    // A folder cannot be renamed onto an existing file, so the file has to go first.
    std::remove("zugame.txt");
    rename("zugame.txt.d", "zugame.txt");
    script::key('x');
    script::probe([] { EXPECT_EQ(script::text(10, 10, 30), "Error: game text can not open."); });
    script::key('x');
    runMenu();
}

TEST_F(MainMenuTest, MissingGameTextEndsAfterAKeyWithoutTouchingTheRecord) {
    std::remove("zugame.txt");
    script::key('x');
    script::probe([] { EXPECT_EQ(script::text(10, 10, 30), "Error: game text can not open."); });
    script::key('x');
    runMenu();
    // The run ends without reaching Exit, which is where the record is written.
    EXPECT_EQ(folder.read("zu.rec"), "5 7200\n");
}

TEST_F(MainMenuTest, MissingSampleFileShowsItsErrorAndTheMenuRuns) {
    std::remove("zu.txt");
    script::key('x');
    script::probe([] {
        // The error is written over the time report without clearing the row. Its 32 characters
        // cover "The total time you spent on prac", and the rest of the report stays.
        EXPECT_EQ(script::row(10), padded(std::string(9, ' ') + "Error: zu.txt text can not open." +
                                          "tice was: 2 Hr 0 Min 0 Sec"));
    });
    script::key('x');
    // Items 3 and 4 stay in the menu, but each answers with its own wording until a file is
    // chosen.
    script::key('3');
    script::probe([] {
        EXPECT_EQ(script::row(20), padded(std::string(14, ' ') + "Sorry, can not find the sample file, please select file."));
    });
    script::key('x');
    script::key('4');
    script::probe([] {
        EXPECT_EQ(script::row(20), padded(std::string(14, ' ') + "Sorry, can not find sample file, please select file."));
    });
    script::key('x');
    script::key(esc);
    script::key('x');
    runMenu();
}

TEST_F(MainMenuTest, MissingRecordStartsAtZeroAndExitWritesIt) {
    std::remove("zu.rec");
    // The words before the figures take 42 columns from column 10 on, so the figures start at 52.
    script::probe([] { EXPECT_EQ(script::text(52, 10, 16), "0 Hr 0 Min 0 Sec"); });
    script::key('x');
    script::key(esc);
    script::key('x');
    runMenu();
    EXPECT_EQ(folder.read("zu.rec"), "1 0\n");
}

TEST_F(MainMenuTest, ReadOnlyRecordShowsTheWriteErrorAndKeepsItsBytes) {
    // The extra word would be lost in a rewrite, so it shows whether the file was touched.
    folder.write("zu.rec", "5 7200 extra\n");
    chmod("zu.rec", 0444);
    script::key('x');
    script::key(esc);
    script::probe([] {
        EXPECT_EQ(script::text(1, 1, 34), "Error: can not write record file. ");
        EXPECT_EQ(script::attrAt(1, 1), 0x07);
    });
    script::key('x');
    // A failed write does not end the program early: the report of this session still follows.
    script::probe([] { EXPECT_EQ(script::text(15, 10, 10), "You spent "); });
    script::key('x');
    runMenu(DisplayMode::mono);
    EXPECT_EQ(folder.read("zu.rec"), "5 7200 extra\n");
}

TEST_F(MainMenuTest, ARecordNotWrittenIsReportedForStandardErrorWithItsReason) {
    mkdir("locked", 0755);
    folder.write("locked/zu.rec", "5 7200\n");
    // Comes after the record is in place, since the folder takes no new files from here on. The
    // record keeps its own permissions; it is the folder that makes saving fail.
    chmod("locked", 0555);
    // Built here because runMenu() always uses zu.rec.
    Tutor tutor(session.console, {"zu.txt", "zucourse.txt", KeyboardSource::file("uk.key"), "locked/zu.rec"}, DisplayMode::colour);
    script::key('x');
    script::key(esc);
    script::probe([] { EXPECT_EQ(script::text(1, 1, 34), "Error: can not write record file. "); });
    script::key('x');
    script::key('x');
    tutor.mainMenu();
    EXPECT_EQ(session.console.takeFailures(),
              std::vector<std::string>{"zu: cannot write the record locked/zu.rec: Permission denied"});
    // Makes the folder writable again so that its contents can be deleted with the temporary
    // folder.
    chmod("locked", 0755);

    script::key('x');
    script::key(esc);
    script::key('x');
    runMenu();
    // The earlier failure was handed over by the first takeFailures(), and a record that can be
    // written adds none.
    EXPECT_EQ(session.console.takeFailures(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zu
