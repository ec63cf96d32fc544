// The presses a typing loop reports become an entry with the right gaps, dates and lines; an
// unfinished line leaves nothing; the game's words go in at the end of the game.
#include "history/practice_log.h"

#include <gtest/gtest.h>

#include "tests/history/history_fixture.h"

namespace zu::history_test {
namespace {

// Each test plays the part of a typing loop: it shows a line, reports presses, ends the line and
// ends the entry, then reads the stored tables back with SQL. Times passed to the log are
// milliseconds on a running clock, and march1st is the date of that clock's zero, so 10000 is
// stored as 1709251210000. The log is built on the history, so history must be declared before it.
class PracticeLogTest : public HistoryFolder {
protected:
    History history = History::open(file());
    PracticeLog log{history, "us(dvorak)", march1st};
};

TEST_F(PracticeLogTest, FirstPressTimedFromTheLineShownTheRestFromThePressBefore) {
    // The first gap is 11500 - 10000 = 1500; the later ones are 200, 250 and 150, with the
    // backspace counting as a press before.
    log.lineShown(10000);
    log.press(0, 'a', 'a', 11500);
    log.press(1, 'b', 'n', 11700);
    log.backspace(2, 11950);
    log.press(1, 'b', 'b', 12100);
    log.lineEnded("ab", 0, 1);
    log.entryEnded(PracticeMode::sentence, 2, 0, 575, 1);
    EXPECT_EQ(rows("SELECT started_at, mode, layout, characters, wrong, ms, words, presses FROM entry"),
              (std::vector<std::string>{"1709251210000|sentence|us(dvorak)|2|0|575|1|4"}));
    // A line's time runs from its first press to its last, 12100 - 11500 = 600, so the wait before
    // the first key is left out.
    EXPECT_EQ(rows("SELECT text, wrong, words, ms FROM line"), (std::vector<std::string>{"ab|0|1|600"}));
    EXPECT_EQ(rows("SELECT position, expected, typed, gap_ms FROM press ORDER BY id"),
              (std::vector<std::string>{"0|97|97|1500", "1|98|110|200", "2|-|8|250", "1|98|98|150"}));
}

TEST_F(PracticeLogTest, PassageIsOneEntryDatedFromItsFirstLine) {
    log.lineShown(5000);
    log.press(0, 'x', 'x', 6000);
    log.lineEnded("x", 0, 1);
    // A new line restarts the timing: the next gap is 9400 - 9000 = 400, not the 3400 since the
    // previous line's last press.
    log.lineShown(9000);
    log.press(0, 'y', 'z', 9400);
    log.press(1, 'y', 'y', 9600);
    log.lineEnded("yy", 1, 1);
    log.entryEnded(PracticeMode::text, 3, 1, 3600, 2);
    EXPECT_EQ(rows("SELECT started_at, mode, characters, wrong, ms, words FROM entry"),
              (std::vector<std::string>{"1709251205000|text|3|1|3600|2"}));
    // Line numbers start at 0 within the entry. A line of one press lasts 0 ms, because its first
    // press is also its last.
    EXPECT_EQ(rows("SELECT number, text, wrong, ms FROM line ORDER BY id"), (std::vector<std::string>{"0|x|0|0", "1|yy|1|200"}));
    EXPECT_EQ(rows("SELECT line_id, gap_ms FROM press ORDER BY id"), (std::vector<std::string>{"1|1000", "2|400", "2|200"}));
}

TEST_F(PracticeLogTest, UnfinishedLineLeavesNothingAndTheNextEntryIsDatedAfresh) {
    log.lineShown(1000);
    log.press(0, 'q', 'q', 1200);
    // Dropping must also clear the remembered start, or the next entry would be dated from 1000
    // instead of 8000.
    log.drop();
    log.lineShown(8000);
    log.press(0, 'w', 'w', 8300);
    log.lineEnded("w", 0, 1);
    log.entryEnded(PracticeMode::course, 1, 0, 25, 1);
    EXPECT_EQ(rows("SELECT started_at, mode FROM entry"), (std::vector<std::string>{"1709251208000|course"}));
    EXPECT_EQ(rows("SELECT expected, gap_ms FROM press"), (std::vector<std::string>{"119|300"}));
}

TEST_F(PracticeLogTest, GameWordsGoInTogetherWhenTheGameEnds) {
    // The lock time is the end minus the moment of locking, 2900 - 2000 = 900. The second word has
    // 0 for that moment, and its lock time reads back as a dash.
    log.gameWord("cat", true, 2000, 1, 2900);
    log.gameWord("owl", false, 0, 0, 4000);
    EXPECT_EQ(rows("SELECT count(*) FROM game_word"), (std::vector<std::string>{"0"}));
    log.gameEnded();
    EXPECT_EQ(rows("SELECT at, word, shot, lock_ms, wrong_keys FROM game_word ORDER BY id"),
              (std::vector<std::string>{"1709251202900|cat|1|900|1", "1709251204000|owl|0|-|0"}));
}

}  // namespace
}  // namespace zu::history_test
