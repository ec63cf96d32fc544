// The falling-words game: one run() plays games until the player declines another. The loop is in
// game.cpp, ground and fall step in game_ground.cpp, keys in game_keys.cpp, texts in game_status.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <istream>

#include "game/falling_word.h"
#include "game/game_run.h"
#include "game/list.h"
#include "game/word_source.h"
#include "practice/mode.h"
#include "practice/stopwatch.h"

namespace zu {
namespace history {
class PracticeLog;
}

inline constexpr int groundRows = 3;
inline constexpr int groundColumns = 80;
inline constexpr int groundTopRow = 23;  // screen row of ground row 0

class Game final : public Mode {
public:
    // The console, the generator and what the run keeps between plays are the run's; the stream
    // stays the caller's. Each word shot down or lost goes to log, when there is one.
    Game(Console& console, Random& random, GameRun& run, std::istream& gameText, history::PracticeLog* log = nullptr);
    // Leaves a black screen with the cursor shown.
    void run() override;
    // The game's time is not practice time.
    std::uint32_t elapsedSeconds() override { return 0; }

private:
    friend struct GameTestAccess;

    static constexpr int gameOver = 0, noWordToStart = 1, playerLeft = 2;

    void askDifficulty();
    void resetGame();
    int runGame();
    void addPickedWord(std::uint32_t& added);
    void waitForNextEvent();
    bool spawnDue(std::int32_t period);
    bool fallDue(std::int32_t period);
    bool askNextGame();

    void handleKey(int key);
    void lockWord(int key);
    void typeLocked(int key);
    void scoreHit(std::int32_t points);
    void shoot();
    void speedUpSpawn();
    void speedUpFall();
    bool confirmExit();

    void makeGround();
    void fallStep();
    void loseWord(std::int32_t penalty);
    // The word at the front (shot) or under the cursor (lost) goes to the log.
    void logWord(const FallingWord& word, bool shot);

    void showStatusLine();
    void showSummary();
    void showScore();
    void showHits();
    void showLost();
    void showTime();

    Console& console;
    Random& random;
    GameRun& gameRun;
    history::PracticeLog* log;
    std::int16_t difficulty = 3;
    List<FallingWord> fallingWords;
    WordSource wordSource;
    // The blocks of the ground, by ground row (0 the top one) and column.
    std::array<std::array<bool, groundColumns>, groundRows> ground{};
    Stopwatch clock;
    bool locked = false;  // the first falling word is being typed
    std::int32_t score = 0;
    std::uint32_t hits = 0;
    std::uint32_t lost = 0;
    std::uint32_t maxWords = 0;
    std::int16_t spawnPeriod = 0;
    std::int16_t fallPeriod = 0;
};

}  // namespace zu
