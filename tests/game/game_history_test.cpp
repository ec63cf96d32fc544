// The game's words in the history: one shot down after a wrong key released it, timed from the
// lock that shot it; one lost on the ground; both written when the game is over.
#include <gtest/gtest.h>

#include <cstring>

#include "history/practice_log.h"
#include "tests/game/game_access.h"
#include "tests/history/history_fixture.h"

namespace zu {
namespace {

using access = GameTestAccess;

FallingWord word(const char* text, int column, int row) {
    FallingWord w;
    std::memcpy(w.text, text, std::strlen(text) + 1);
    w.length = std::int16_t(std::strlen(text));
    w.column = std::int16_t(column);
    w.row = std::int16_t(row);
    return w;
}

class GameHistoryTest : public history_test::HistoryFolder {
protected:
    void SetUp() override { access::resetGame(game); }
    // The key arrives atMs on the virtual clock.
    void keyAt(std::uint32_t atMs, int key) {
        session.device.waitMs(int(atMs - session.device.now()));
        access::handleKey(game, key);
    }

    history::History history = history::History::open(file());
    history::PracticeLog log{history, "uk", history_test::march1st};
    script::Session session;
    Console& console = session.console;
    Random random;
    GameRun run{console};
    std::stringstream text;
    Game game{console, random, run, text, &log};
};

TEST_F(GameHistoryTest, ShotAndLostWordsGoInWhenTheGameEnds) {
    access::fallingWords(game).append(word("cow", 20, 6));
    keyAt(1000, 'c');
    keyAt(1200, 'x');
    keyAt(1500, 'c');
    keyAt(1700, 'o');
    keyAt(1900, 'w');
    // A word one row above the ground, with a block under it, crashes at the next step.
    access::ground(game, 0, 30) = 1;
    access::fallingWords(game).append(word("dog", 30, 22));
    session.device.waitMs(3000);
    std::uint32_t lostAt = session.device.now();
    access::fallStep(game);
    EXPECT_EQ(access::lost(game), 1u);
    EXPECT_EQ(rows("SELECT count(*) FROM game_word"), (std::vector<std::string>{"0"}));

    log.gameEnded();
    EXPECT_EQ(rows("SELECT at - 1709251200000, word, shot, lock_ms, wrong_keys FROM game_word ORDER BY id"),
              (std::vector<std::string>{"1900|cow|1|400|1", std::to_string(lostAt) + "|dog|0|-|0"}));
}

}  // namespace
}  // namespace zu
