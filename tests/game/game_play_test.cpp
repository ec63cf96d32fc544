// Whole games on the script device: the difficulty question, the status line, the loop of timers
// and keys on the virtual clock, the exit question, the summary and the next-game question.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "console/console.h"
#include "game/periodic_timer.h"
#include "tests/game/game_access.h"
#include "tests/game/screen_rows.h"
#include "tests/support/script.h"

namespace zu {
namespace {

using access = GameTestAccess;

// Plays complete games through game.run, fed by a queue of keys and probes that is filled
// beforehand. A key may carry a delay on the virtual clock, and a probe runs its checks when the
// game reaches that place in the queue, so the order of queueing is the order of play. A game
// returns after its last question is answered, or leaves by ScriptEnded when it wants a key and
// the queue has run out. Checks after that exception see the final state and screen.
const std::string statusLabels = "__Difficulty:   _____________Hit:      Lost:     Time:       Score:";
const std::string blankRow(80, ' ');
constexpr char blockGlyph = char(219);

class GamePlayTest : public ::testing::Test, protected ScriptedGame {
protected:
    // Fills the stream the game already refers to, so it has to come before game.run.
    void useText(const std::string& words) { text.str(words); }
    // Counts by walking the list with the list's own cursor, which is left at the end afterwards.
    int fallingWords() {
        int count = 0;
        List<FallingWord>& words = access::fallingWords(game);
        for (words.reset(); !words.atEnd(); words.advance()) ++count;
        return count;
    }
};

// Every column of the ground is a pile of brown blocks standing on the bottom row.
void expectGroundOfPiles() {
    for (int x = 1; x <= 80; ++x)
        for (int y = 23; y <= 25; ++y) {
            char cell = script::text(x, y, 1)[0];
            // A failed assertion leaves only this helper; the calling test goes on.
            ASSERT_TRUE(cell == ' ' || cell == blockGlyph) << x << "," << y;
            if (cell != blockGlyph) continue;
            EXPECT_EQ(script::attrAt(x, y), 0x06);
            // A block may not hang in the air: the cell below it must be a block too. The bottom
            // row has nothing below it to look at.
            if (y < 25) {
                EXPECT_EQ(script::text(x, y + 1, 1)[0], blockGlyph) << x << "," << y;
            }
        }
}

TEST_F(GamePlayTest, WholeGameFromTheDifficultyQuestionToTheNextGameQuestion) {
    // With a single word the game is over as soon as that word is shot, which leads straight to
    // the summary.
    useText("cat\n");
    script::probe([&] {
        EXPECT_EQ(script::row(12), rows::with({{12, "Please input the difficulty (1-10) : "}}));
        EXPECT_EQ(script::attrs(12), rows::attrs(0x07, {{12, 48, 0x0d}}));
        EXPECT_EQ(console.screen().column(), 50);
        EXPECT_TRUE(console.screen().cursorVisible());
    });
    script::keys("1\r");
    script::probe([&] {
        EXPECT_EQ(script::row(1), rows::with({{1, statusLabels}, {15, "1"}, {68, "2000"}}));
        EXPECT_EQ(script::attrs(1), rows::attrs(0x0f, {{1, 67, 0x07}, {72, 75, 0x07}}));
        EXPECT_FALSE(console.screen().cursorVisible());
        EXPECT_FALSE(console.screen().scrollingOn());
        expectGroundOfPiles();
    });
    // A full second passes before the first letter, so that the summary has a rate to show: one
    // hit in one whole second is 60 words a minute.
    script::key('c', 1000);
    script::keys("at");
    script::probe([] {
        // Three letters at five points each raise the score to 2015.
        EXPECT_EQ(script::row(1), rows::with({{1, statusLabels}, {15, "1"}, {34, "1"}, {55, "0"}, {68, "2015"}}));
        EXPECT_EQ(script::attrs(1), rows::attrs(0x0f, {{1, 67, 0x07},
                                                      {34, 37, 0x0f},
                                                      {55, 55, 0x0f},
                                                      {56, 59, 0x03},
                                                      {68, 71, 0x0f},
                                                      {72, 75, 0x0c}}));
        EXPECT_EQ(script::text(32, 12, 18), "WPM:            60");
        EXPECT_EQ(script::text(32, 13, 18), "Expected WPM:   60");
        EXPECT_EQ(script::text(32, 14, 20), "Accuracy:       100%");
        EXPECT_EQ(script::text(32, 10, 13), "      SUMMARY");
        // Neither the word, the arrow nor the exit question may leave anything behind on these
        // rows.
        for (int y : {2, 3, 4, 5, 17, 20}) EXPECT_EQ(script::row(y), blankRow) << y;
        // The arrow crosses the ground rows on its way up, so the piles are checked a second time.
        expectGroundOfPiles();
    });
    script::key(' ');
    script::probe([&] {
        EXPECT_EQ(script::row(12), rows::with({{12, "Do you want to play next game? "}}));
        EXPECT_EQ(script::attrs(12), rows::attrs(0x0a, {{12, 42, 0x0d}}));
        for (int y : {1, 10, 23, 24, 25}) EXPECT_EQ(script::row(y), blankRow) << y;
        EXPECT_TRUE(console.screen().cursorVisible());
    });
    script::key('n');
    game.run();
    // A probe that is never reached would fail silently; the empty queue shows that each step
    // above was really played.
    EXPECT_TRUE(script::queueEmpty());
    EXPECT_TRUE(console.screen().cursorVisible());
    EXPECT_TRUE(console.screen().scrollingOn());
    // These bits hold the background colour, so the game must leave the console with a black one.
    EXPECT_EQ(console.attribute() & 0x70, 0);
}

std::string exitBoxRow(int y) {
    std::string edge(23, char(205));
    if (y == 11) return rows::with({{25, char(201) + edge + char(187)}});
    if (y == 13) return rows::with({{25, char(200) + edge + char(188)}});
    // The question has 21 characters at columns 26 to 46. Two blanks then bring the right side to
    // column 49, below the corner.
    return rows::with({{25, std::string(1, char(186)) + "Do you want to exit? " + "  " + char(186)}});
}

// All words start with a, so the first key locks whichever word is falling.
TEST_F(GamePlayTest, EscThenNGoesOnWithTheLockedWordAndEscThenYAsksForTheNextGame) {
    useText("alpha apple amber azure\n");
    // Enter alone keeps the difficulty that is already set, 3 in a new game.
    script::keys("\r");
    script::key('a', 1400);
    script::key(27, 100);
    script::probe([&] {
        for (int y = 11; y <= 13; ++y) EXPECT_EQ(script::row(y), exitBoxRow(y)) << y;
        // The blanks under the box are written before its colour is set: in the word's cyan.
        EXPECT_EQ(script::attrs(12), rows::attrs(0x0f, {{25, 46, 0x0e}, {47, 48, 0x03}, {49, 49, 0x0e}}));
        EXPECT_TRUE(console.screen().cursorVisible());
    });
    script::key('n', 500);
    script::probe([this] {
        // The delays add up: 1400 + 100 + 500. The exit question itself takes no virtual time.
        EXPECT_EQ(script::now(), 2000u);
        for (int y = 11; y <= 13; ++y) EXPECT_EQ(script::row(y), blankRow) << y;
        EXPECT_FALSE(console.screen().cursorVisible());
        // The lock, the typed letter and its colour have to come through the exit question
        // unharmed.
        EXPECT_EQ(access::locked(game), 1);
        const FallingWord& word = access::fallingWords(game).first();
        EXPECT_EQ(word.typed, 0);
        EXPECT_EQ(script::attrAt(word.column, word.row), 0x0c);
    });
    script::key(27, 1000);
    script::key('y');
    script::probe([] {
        EXPECT_EQ(script::row(12), rows::with({{12, "Do you want to play next game? "}}));
        // The title of the summary would stand on row 10, so leaving with y goes to the next
        // question without a summary.
        EXPECT_EQ(script::row(10), blankRow);
    });
    // The answer is taken in either case; the other games use a small y.
    script::key('Y');
    script::probe([] { EXPECT_EQ(script::row(12), rows::with({{12, "Please input the difficulty (1-10) : "}})); });
    // 0 is out of range, so the new game starts at difficulty 3 again.
    script::keys("0\r");
    script::probe([this] {
        // Lock and score are per game: what the first game left behind must not show in the
        // second.
        EXPECT_EQ(access::locked(game), 0);
        EXPECT_EQ(access::score(game), 2000);
        EXPECT_EQ(script::row(1), rows::with({{1, statusLabels}, {15, "3"}, {68, "2000"}}));
        ASSERT_FALSE(access::fallingWords(game).isEmpty());
        EXPECT_EQ(access::fallingWords(game).first().typed, -1);
    });
    script::key(27, 100);
    script::keys("yn");
    game.run();
    EXPECT_TRUE(script::queueEmpty());
}

TEST_F(GamePlayTest, EmptyGameTextShowsItsMessageAndReturnsWithoutWaiting) {
    // Lines without a word count as no text at all.
    useText("\n\n");
    script::keys("5\r");
    game.run();
    // No key is queued after Enter, so a wait at this message would have ended in ScriptEnded
    // instead of a normal return.
    EXPECT_TRUE(script::queueEmpty());
    EXPECT_EQ(script::row(12), rows::with({{12, "The game file may be empty. The game can not go."}}));
    EXPECT_EQ(script::attrs(12), rows::attrs(0x0f, {{12, 59, 0x0e}}));
    EXPECT_TRUE(console.screen().cursorVisible());
    EXPECT_TRUE(console.screen().scrollingOn());
}

struct DifficultyCase {
    const char* name;
    const char* entry;
    int difficulty;
    // The rows below fit 3500 - 250 * difficulty for spawning and 550 - 40 * difficulty for
    // falling; difficulty 10 gives 1000 and 150.
    int spawnPeriod, fallPeriod;
    // Fits 20 + 30 * difficulty in the rows below, so 50 at difficulty 1 and 320 at 10.
    unsigned maxWords;
};

void PrintTo(const DifficultyCase& c, std::ostream* os) { *os << c.name; }

class GameDifficultyTest : public GamePlayTest, public ::testing::WithParamInterface<DifficultyCase> {};

// After the first pass the lone word falls and is lost without a key, and the summary waits.
TEST_P(GameDifficultyTest, AnswerSetsTheDifficultyOrKeepsThePreviousOne) {
    const DifficultyCase& c = GetParam();
    useText("w\n");
    script::keys(c.entry);
    script::keys("\r");
    script::probe([&] {
        EXPECT_EQ(access::difficulty(game), c.difficulty);
        EXPECT_EQ(access::spawnPeriod(game), c.spawnPeriod);
        EXPECT_EQ(access::fallPeriod(game), c.fallPeriod);
        EXPECT_EQ(access::maxWords(game), c.maxWords);
        // A one-digit answer is compared with a blank after it, so a stray second digit in the
        // status line would be noticed.
        EXPECT_EQ(script::text(15, 1, 2), std::to_string(c.difficulty).append(c.difficulty < 10 ? " " : ""));
    });
    // The queue is empty after the probe, yet the game plays on by itself until the word is lost.
    // The exception comes when the summary waits for a key.
    EXPECT_THROW(game.run(), script::ScriptEnded);
    EXPECT_EQ(access::lost(game), 1u);
    EXPECT_EQ(script::text(32, 10, 13), "      SUMMARY");
    EXPECT_EQ(script::text(32, 14, 18), "Accuracy:       0%");
}

INSTANTIATE_TEST_SUITE_P(Answers, GameDifficultyTest,
                         ::testing::Values(DifficultyCase{"NothingKeeps3", "", 3, 2750, 430, 110},
                                           DifficultyCase{"ZeroKeeps3", "0", 3, 2750, 430, 110},
                                           DifficultyCase{"ElevenKeeps3", "11", 3, 2750, 430, 110},
                                           DifficultyCase{"One", "1", 1, 3250, 510, 50},
                                           DifficultyCase{"Ten", "10", 10, 1000, 150, 320}),
                         [](const ::testing::TestParamInfo<DifficultyCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(GamePlayTest, DifficultyCarriesOverToTheNextGame) {
    useText("w\n");
    script::keys("7\r");
    script::key(27, 100);
    // The first y leaves the game, the second asks for another, and Enter alone must then keep 7
    // and not go back to 3.
    script::keys("yy\r");
    script::probe([this] { EXPECT_EQ(access::difficulty(game), 7); });
    script::key(27, 100);
    script::keys("yn");
    game.run();
    EXPECT_TRUE(script::queueEmpty());
}

// A word of speed 3 moves at every fall step; at difficulty 1 a step comes every 486 ms (the
// stopwatch starts a restarted timer at 25 ms), whether the loop blocks or not.
TEST_F(GamePlayTest, FallStepsKeepTheirPeriodWhileTheLoopBlocks) {
    useText("w\n");
    script::keys("1\r");
    // The game gives the word a speed of its own; 3 is forced so that each fall step moves it one
    // row.
    script::probe([this] { access::fallingWords(game).first().speed = 3; });
    // Code 1 matches no word, so the key only carries the clock forward. Steps come at 486, 972
    // and 1458 ms, which puts the word three rows below row 2 at 1943 ms.
    script::key(1, 1943);
    script::probe([this] {
        EXPECT_EQ(access::fallingWords(game).first().row, 2 + 3);
        EXPECT_EQ(script::text(55, 1, 5), "1    ");
    });
    // The fourth step is due at 1944 ms, between the two keys.
    script::key(1, 2);
    script::probe([this] {
        EXPECT_EQ(script::now(), 1945u);
        EXPECT_EQ(access::fallingWords(game).first().row, 2 + 4);
        // Blocking between the timers' deadlines: a handful of passes per fall step, not thousands.
        EXPECT_LT(script::presents(), 40);
    });
    EXPECT_THROW(game.run(), script::ScriptEnded);
}

TEST_F(GamePlayTest, ScoreOfZeroEndsTheGameWithTheSummary) {
    useText("alpha apple amber azure\n");
    script::keys("\r");
    script::probe([this] { access::score(game) = 0; });
    EXPECT_THROW(game.run(), script::ScriptEnded);
    EXPECT_EQ(script::text(32, 10, 13), "      SUMMARY");
    // The loop has to notice the score before it waits again, so no virtual time passes.
    EXPECT_EQ(script::now(), 0u);
}

TEST_F(GamePlayTest, WordsSpawnWhileTheGameRunsAndAllAreDealtWith) {
    useText("a b c d e f g h\n");
    script::keys("10\r");
    EXPECT_THROW(game.run(), script::ScriptEnded);
    // Eight words cost at most 80 points, so the score cannot end the game before the text is used
    // up.
    EXPECT_EQ(access::lost(game) + access::hits(game), 8u);
    EXPECT_TRUE(access::fallingWords(game).isEmpty());
    // The game starts at 0 on the virtual clock and is never interrupted, so the clock gives its
    // length. The division to whole seconds comes first, as in the summary.
    EXPECT_EQ(script::text(32, 13, 18), "Expected WPM:   " + std::to_string(8 * 60 / (script::now() / 1000)));
}

// One-letter words cost at most 10 points each, so the game only ends once its words are used up.
TEST_F(GamePlayTest, GameOfDifficulty1AddsAtMost51Words) {
    std::string many;
    for (int i = 0; i < 300; ++i) many += "q ";
    useText(many + "\n");
    script::keys("1\r");
    EXPECT_THROW(game.run(), script::ScriptEnded);
    // The limit of 50 is passed by one before adding stops.
    EXPECT_EQ(access::lost(game), 51u);
    // 51 losses cost at most 510 of the 2000 points, so it was not the score that ended the game.
    EXPECT_GT(access::score(game), 0);
    // The word that found the game full, and the one picked once the screen emptied, left the source.
    EXPECT_LE(access::wordSource(game).totalWords(), 300 - 51 - 2);
}

// At difficulty 10 the chance of a new word is 100 percent: the spawn timer, restarted at 0 and
// read from 25 ms on, fires at 976 and 1952 ms, and each firing adds a word.
TEST_F(GamePlayTest, Difficulty10AddsAWordEveryTimeTheSpawnTimerFires) {
    // Enough words that the text cannot run out within the three counts.
    std::string many;
    for (int i = 0; i < 50; ++i) many += "q ";
    useText(many + "\n");
    script::keys("10\r");
    // One millisecond before the first firing: the timer reads 975 + 25 = 1000, which is not yet
    // past its period.
    script::key(1, 975);
    script::probe([this] {
        EXPECT_EQ(fallingWords(), 1);
    });
    script::key(1, 1);
    script::probe([this] {
        EXPECT_EQ(fallingWords(), 2);
        EXPECT_EQ(script::now(), 976u);
    });
    script::key(1, 976);
    script::probe([this] {
        EXPECT_EQ(fallingWords(), 3);
        // Had a word been lost, the count would no longer equal the number of words added.
        EXPECT_EQ(access::lost(game), 0u);
    });
    EXPECT_THROW(game.run(), script::ScriptEnded);
}

struct ReloadCase {
    const char* name;
    int words;
    // Both cases end at 99 by different ways: 100 words leave 99, are read again and lose one; 101
    // leave 100, are kept and lose one. A wrong choice would give 98 or 100.
    int leftInSecondGame;
};

void PrintTo(const ReloadCase& c, std::ostream* os) { *os << c.name; }

class GameReloadTest : public GamePlayTest, public ::testing::WithParamInterface<ReloadCase> {};

// The first game takes one word; the second reads the file again only when fewer than 100 remain.
TEST_P(GameReloadTest, NextGameReloadsTheWordsOnlyBelow100) {
    // This local string hides the fixture's stream of the same name; useText still fills the
    // stream.
    std::string text;
    for (int i = 0; i < GetParam().words; ++i) text += "w ";
    useText(text + "\n");
    script::keys("1\r");
    script::probe([this] { EXPECT_EQ(access::wordSource(game).totalWords(), GetParam().words - 1); });
    // 100 ms is far less than the spawn period of difficulty 1, so the first game takes no second
    // word.
    script::key(27, 100);
    script::keys("yy\r");
    script::probe([this] { EXPECT_EQ(access::wordSource(game).totalWords(), GetParam().leftInSecondGame); });
    script::key(27, 100);
    script::keys("yn");
    game.run();
    EXPECT_TRUE(script::queueEmpty());
}

INSTANTIATE_TEST_SUITE_P(Words, GameReloadTest,
                         ::testing::Values(ReloadCase{"NinetyNineLeftReloads", 100, 99},
                                           ReloadCase{"HundredLeftKept", 101, 99}),
                         [](const ::testing::TestParamInfo<ReloadCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zu
