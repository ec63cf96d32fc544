// The games of one run: the difficulty question, the settings, the loop of timers and keys,
// and the questions after a game.
#include "game/game.h"

#include <algorithm>

#include "console/console.h"
#include "console/input.h"
#include "console/key_codes.h"
#include "console/random.h"
#include "game/chance.h"
#include "game/fatal_error.h"
#include "history/practice_log.h"

namespace zu {
namespace {

constexpr PcColour questionColour = PcColour::lightMagenta;
constexpr PcColour entryColour = PcColour::white;
constexpr PcColour noticeColour = PcColour::yellow;
constexpr int minDifficulty = 1, maxDifficulty = 10;
constexpr std::int32_t startScore = 2000;
// Checked before each game, so a supply that has dropped to 99 words or fewer is topped up before
// play starts and not in the middle of it.
constexpr int reloadBelowWords = 100;

bool isYes(const KeyPress& press) { return press.code == 'y' || press.code == 'Y'; }

}  // namespace

// The list's misuse handler ends the program through the console, so the terminal is given back
// before the error report is written. The handler holds the console by reference, so the console
// must outlive the game.
Game::Game(Console& console, Random& random, GameRun& run, std::istream& gameText, history::PracticeLog* log)
    : console(console),
      random(random),
      gameRun(run),
      log(log),
      fallingWords([&console](const char* message) { console.endProgram(fatalStatus, fatalErrorReport(message)); }),
      wordSource(random, gameRun.lastPlacement, gameText),
      clock(console) {
    resetGame();
}

void Game::run() {
    random.seed(console.wallSeconds());
    console.hideCursor();
    // Ground blocks go into the last cell of the screen.
    console.setScrolling(false);
    for (;;) {
        console.setBackground(PcColour::black);
        console.clearScreen();
        askDifficulty();
        // Must follow the question, since both periods and the word allowance are computed from
        // the difficulty just chosen.
        resetGame();
        console.clearScreen();
        makeGround();
        clock.setElapsed(0);
        clock.start();
        showStatusLine();
        showScore();
        if (wordSource.totalWords() < reloadBelowWords) wordSource.loadWords();
        int result = runGame();
        if (log) log->gameEnded();
        if (result == noWordToStart) {
            console.clearScreen();
            console.moveTo(12, 12);
            console.setColour(noticeColour);
            console.writeString("The game file may be empty. The game can not go.");
            break;
        }
        // A player who left through Esc gets no summary and goes straight to the next-game
        // question.
        if (result == gameOver) {
            showSummary();
            console.readKeyPress();
        }
        if (!askNextGame()) break;
    }
    console.normalCursor();
    console.setScrolling(true);
}

bool Game::askNextGame() {
    // A game ended by Esc or by the score can leave words falling, and resetGame() does not remove
    // them; without this they would turn up in the next game.
    fallingWords.clear();
    console.clearScreen();
    console.moveTo(12, 12);
    console.setColour(questionColour);
    console.normalCursor();
    console.writeString("Do you want to play next game? ");
    KeyPress answer = console.readKeyPress();
    console.hideCursor();
    return isYes(answer);
}

void Game::askDifficulty() {
    console.moveTo(12, 12);
    console.setColour(questionColour);
    console.writeString("Please input the difficulty (1-10) : ");
    console.moveTo(50, 12);
    console.setColour(entryColour);
    console.normalCursor();
    std::int16_t answer = 0;
    inputNumber(console, answer);
    console.hideCursor();
    // An answer out of range keeps the difficulty of the previous game, or 3 in the first one.
    if (answer >= minDifficulty && answer <= maxDifficulty) difficulty = answer;
}

void Game::resetGame() {
    score = startScore;
    hits = 0;
    lost = 0;
    locked = false;
    // Difficulty 1 gives 3250 ms between spawns, 510 ms between falls and 50 words; difficulty 10
    // gives 1000 ms, 150 ms and 320 words.
    spawnPeriod = std::int16_t(3500 - 250 * difficulty);
    fallPeriod = std::int16_t(550 - 40 * difficulty);
    maxWords = std::uint32_t(30 * difficulty + 20);
}

// A word picked beyond the game's allowance has left the source all the same.
void Game::addPickedWord(std::uint32_t& added) {
    if (added >= maxWords) return;
    fallingWords.append(wordSource.newWord());
    ++added;
}

int Game::runGame() {
    if (!wordSource.pickWord()) return noWordToStart;
    fallingWords.append(wordSource.newWord());
    // The opening word is not counted, so a game at difficulty 1 can bring 51 words in all.
    std::uint32_t added = 0;
    for (;;) {
        bool spawned = spawnDue(spawnPeriod);
        // The order of the tests matters: the chance is drawn only when the timer fired, and a
        // word leaves the source only when the chance succeeds. The chance is 65 percent at
        // difficulty 3 and certain at 10.
        if (spawned && chance(random, 5 * difficulty + 50) && wordSource.pickWord()) addPickedWord(added);
        // An empty screen is refilled at once, without timer or chance. If it stays empty, the
        // source or the allowance has run out and the game is over.
        if (fallingWords.isEmpty() && wordSource.pickWord()) addPickedWord(added);
        if (fallingWords.isEmpty()) return gameOver;
        bool fell = fallDue(fallPeriod);
        if (fell) {
            fallStep();
            showTime();
        }
        bool keyRead = console.keyWaiting();
        if (keyRead) {
            int key = console.readKey();
            if (key != keyEsc)
                handleKey(key);
            else if (confirmExit())
                return playerLeft;
        }
        if (score <= 0) return gameOver;
        // A timer that fired restarts at the next poll, and a key may have a neighbour waiting:
        // only a pass in which nothing happened may block.
        if (!spawned && !fell && !keyRead) waitForNextEvent();
    }
}

void Game::waitForNextEvent() {
    std::int32_t spawnIn = gameRun.spawnTimer.msUntilDue(spawnPeriod);
    // The nearer deadline limits the wait: with periods of 2750 and 430 ms, read at 1000 and 100
    // ms, the waits are 1751 and 331, so 331 is used.
    console.waitForKey(std::min(spawnIn, gameRun.fallTimer.msUntilDue(fallPeriod)));
}

bool Game::spawnDue(std::int32_t period) { return gameRun.spawnTimer.due(period); }
bool Game::fallDue(std::int32_t period) { return gameRun.fallTimer.due(period); }

}  // namespace zu
