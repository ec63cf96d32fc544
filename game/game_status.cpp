// The status line on row 1 and the summary box after a game that ran out.
#include "console/console.h"
#include "console/draw.h"
#include "game/game.h"

namespace zu {
namespace {

constexpr int labelColour = 7, valueColour = 15, frameColour = 13, summaryColour = 10;
constexpr int statusRow = 1;

// A value field of the status line: blanked over its width in the colour at hand, then written white.
struct StatusField {
    int column;
    int width;
};
constexpr StatusField hitField{34, 4}, lostField{45, 4}, timeField{55, 5}, scoreField{68, 8};

void showField(StatusField field, std::int32_t value) {
    moveTo(field.column, statusRow);
    for (int i = 0; i < field.width; ++i) writeChar(' ');
    moveTo(field.column, statusRow);
    setColour(valueColour);
    printNumber(value);
}

// Rates over a game shorter than one second are shown as 0.
std::uint32_t perMinute(std::uint32_t count, std::uint32_t seconds) { return seconds ? count * 60u / seconds : 0u; }

void writeAt(int x, int y, const char* text) {
    moveTo(x, y);
    writeString(text);
}

}  // namespace

void Game::showStatusLine() {
    moveTo(1, statusRow);
    setColour(labelColour);
    writeString("__Difficulty:   _____________Hit:      Lost:     Time:       Score:");
    moveTo(15, statusRow);
    printNumber(difficulty);
}

void Game::showScore() { showField(scoreField, score); }
void Game::showHits() { showField(hitField, std::int32_t(hits)); }
void Game::showLost() { showField(lostField, std::int32_t(lost)); }
void Game::showTime() { showField(timeField, std::int32_t(clock.readMs() / 1000u)); }

void Game::showSummary() {
    std::uint32_t seconds = clock.readMs() / 1000u;
    std::uint32_t words = hits + lost;
    std::uint32_t accuracy = words ? hits * 100u / words : 0u;
    setColour(frameColour);
    drawBox(30, 9, 52, 16);
    for (int y = 10; y <= 15; ++y) {
        moveTo(31, y);
        for (int x = 31; x <= 51; ++x) writeChar(' ');
    }
    setColour(summaryColour);
    writeAt(32, 10, "      SUMMARY");
    writeAt(32, 12, "WPM:            ");
    printNumber(std::int32_t(perMinute(hits, seconds)));
    writeAt(32, 13, "Expected WPM:   ");
    printNumber(std::int32_t(perMinute(words, seconds)));
    writeAt(32, 14, "Accuracy:       ");
    printNumber(std::int32_t(accuracy));
    writeString("%");
}

}  // namespace zu
