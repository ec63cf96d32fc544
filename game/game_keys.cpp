// The player's keys in a game: locking a word by its first letter, typing it to the end, the shot
// that destroys it, the speed-ups after a hit, and the exit question.
#include <algorithm>
#include <string_view>

#include "console/console.h"
#include "console/draw.h"
#include "game/game.h"
#include "history/practice_log.h"

namespace zu {
namespace {

constexpr PcColour shotColour = PcColour::lightRed, exitColour = PcColour::yellow;
constexpr int arrowChar = 24;
constexpr int arrowStepMs = 20, blastMs = 70;
constexpr int arrowFromRow = 24;
constexpr std::int16_t minSpawnPeriod = 400, minFallPeriod = 40;
constexpr std::int16_t spawnSpeedUp = 4, fallSpeedUp = 1;
constexpr std::int32_t oneLetterPoints = 1, pointsPerLetter = 5;

}  // namespace

void Game::handleKey(int key) {
    if (locked)
        typeLocked(key);
    else
        lockWord(key);
}

// The first word in the list with that first letter wins, so the locked word stays at the front.
void Game::lockWord(int key) {
    fallingWords.reset();
    while (!fallingWords.atEnd() && fallingWords.current().text[0] != key) fallingWords.advance();
    if (fallingWords.atEnd()) return;
    locked = true;
    fallingWords.current().typed = 0;
    fallingWords.current().lockedAtMs = console.clockMs();
    fallingWords.current().drawWord(console);
    fallingWords.prepend(fallingWords.currentValue());
    fallingWords.deleteCurrent();
    if (fallingWords.first().length == 1) scoreHit(oneLetterPoints);
}

// A wrong key only releases the lock; it is not tried against the other words.
void Game::typeLocked(int key) {
    FallingWord& word = fallingWords.first();
    if (key != word.text[word.typed + 1]) {
        ++word.wrongKeys;
        word.typed = -1;
        word.drawWord(console);
        locked = false;
        return;
    }
    ++word.typed;
    word.drawWord(console);
    if (word.typed + 1 == word.length) scoreHit(pointsPerLetter * word.length);
}

void Game::scoreHit(std::int32_t points) {
    logWord(fallingWords.first(), true);
    shoot();
    score += points;
    ++hits;
    showScore();
    showHits();
    fallingWords.removeFirst();
    locked = false;
    speedUpSpawn();
    speedUpFall();
}

void Game::shoot() {
    const FallingWord& word = fallingWords.first();
    int x = word.column + word.length / 2;
    console.setColour(shotColour);
    for (int y = arrowFromRow; y >= word.row + 2; --y) {
        SavedRect cell = console.saveRect(x, y, x, y);
        console.moveTo(x, y);
        console.writeChar(arrowChar);
        console.waitMs(arrowStepMs);
        console.restoreRect(cell);
    }
    console.moveTo(word.column, word.row);
    for (int i = 0; i < word.length; ++i) console.writeChar('*');
    console.waitMs(blastMs);
    word.eraseWord(console);
}

void Game::logWord(const FallingWord& word, bool shot) {
    if (!log) return;
    std::string_view text(reinterpret_cast<const char*>(word.text), std::size_t(std::max<std::int16_t>(word.length, 0)));
    log->gameWord(text, shot, word.lockedAtMs, word.wrongKeys, console.clockMs());
}

void Game::speedUpSpawn() { spawnPeriod = std::max(std::int16_t(spawnPeriod - spawnSpeedUp), minSpawnPeriod); }
void Game::speedUpFall() { fallPeriod = std::max(std::int16_t(fallPeriod - fallSpeedUp), minFallPeriod); }

// The game stands still on the screen while the question waits, but its clock and timers run on.
bool Game::confirmExit() {
    SavedRect under = console.saveRect(25, 11, 49, 13);
    console.moveTo(26, 12);
    for (int i = 0; i < 23; ++i) console.writeChar(' ');
    console.setColour(exitColour);
    drawBox(console, 25, 11, 49, 13);
    console.moveTo(26, 12);
    console.writeString("Do you want to exit? ");
    console.normalCursor();
    KeyPress answer = console.readKeyPress();
    console.hideCursor();
    console.restoreRect(under);
    return answer.code == 'y' || answer.code == 'Y';
}

}  // namespace zu
