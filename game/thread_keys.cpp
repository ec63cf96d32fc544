// The player's keys in a game: locking a word by its first letter, typing it to the end, the shot
// that destroys it, the speed-ups after a hit, and the exit question.
#include <algorithm>

#include "console/console.h"
#include "console/draw.h"
#include "game/thread_type.h"

namespace zu {
namespace {

constexpr int shotColour = 12, exitColour = 14;
constexpr int arrowChar = 24;
constexpr int arrowStepMs = 20, blastMs = 70;
constexpr int arrowFromRow = 24;
constexpr std::int16_t minSpawnPeriod = 400, minFallPeriod = 40;
constexpr std::int16_t spawnSpeedUp = 4, fallSpeedUp = 1;
constexpr std::int32_t oneLetterPoints = 1, pointsPerLetter = 5;

}  // namespace

void threadType::handleKey(int key) {
    if (locked)
        typeLocked(key);
    else
        lockWord(key);
}

// The first word in the list with that first letter wins, so the locked word stays at the front.
void threadType::lockWord(int key) {
    strikers.reset();
    while (!strikers.atEnd() && strikers.current().text[0] != key) strikers.advance();
    if (strikers.atEnd()) return;
    locked = 1;
    strikers.current().typed = 0;
    strikers.current().drawWord();
    strikers.prepend(strikers.currentValue());
    strikers.deleteCurrent();
    if (strikers.first().length == 1) scoreHit(oneLetterPoints);
}

// A wrong key only releases the lock; it is not tried against the other words.
void threadType::typeLocked(int key) {
    strikerType& word = strikers.first();
    if (key != word.text[word.typed + 1]) {
        word.typed = -1;
        word.drawWord();
        locked = 0;
        return;
    }
    ++word.typed;
    word.drawWord();
    if (word.typed + 1 == word.length) scoreHit(pointsPerLetter * word.length);
}

void threadType::scoreHit(std::int32_t points) {
    shoot();
    score += points;
    ++hits;
    showScore();
    showHits();
    strikers.removeFirst();
    locked = 0;
    speedUpSpawn();
    speedUpFall();
}

void threadType::shoot() {
    const strikerType& word = strikers.first();
    int x = word.column + word.length / 2;
    setColour(shotColour);
    for (int y = arrowFromRow; y >= word.row + 2; --y) {
        SavedRect cell = saveRect(x, y, x, y);
        moveTo(x, y);
        writeChar(arrowChar);
        waitMs(arrowStepMs);
        restoreRect(cell);
    }
    moveTo(word.column, word.row);
    for (int i = 0; i < word.length; ++i) writeChar('*');
    waitMs(blastMs);
    word.eraseWord();
}

void threadType::speedUpSpawn() { spawnPeriod = std::max(std::int16_t(spawnPeriod - spawnSpeedUp), minSpawnPeriod); }
void threadType::speedUpFall() { fallPeriod = std::max(std::int16_t(fallPeriod - fallSpeedUp), minFallPeriod); }

// The game stands still on the screen while the question waits, but its clock and timers run on.
bool threadType::confirmExit() {
    SavedRect under = saveRect(25, 11, 49, 13);
    moveTo(26, 12);
    for (int i = 0; i < 23; ++i) writeChar(' ');
    setColour(exitColour);
    drawBox(25, 11, 49, 13);
    moveTo(26, 12);
    writeString("Do you want to exit? ");
    normalCursor();
    KeyPress answer = readKeyPress();
    hideCursor();
    restoreRect(under);
    return answer.code == 'y' || answer.code == 'Y';
}

}  // namespace zu
