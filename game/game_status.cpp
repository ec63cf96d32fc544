// The status line on row 1 and the summary box after a game that ran out.
#include "console/console.h"
#include "console/draw.h"
#include "game/game.h"

namespace zu {
namespace {

constexpr PcColour labelColour = PcColour::lightGrey;
constexpr PcColour valueColour = PcColour::white;
constexpr PcColour frameColour = PcColour::lightMagenta;
constexpr PcColour summaryColour = PcColour::lightGreen;
constexpr int statusRow = 1;

// A value field of the status line: blanked over its width in the colour at hand, then written white.
struct StatusField {
    int column;
    int width;
};
constexpr StatusField hitField{34, 4}, lostField{45, 4}, timeField{55, 5}, scoreField{68, 8};

void showField(Console& console, StatusField field, std::int32_t value) {
    console.moveTo(field.column, statusRow);
    for (int i = 0; i < field.width; ++i) console.writeChar(' ');
    console.moveTo(field.column, statusRow);
    console.setColour(valueColour);
    printNumber(console, value);
}

// Rates over a game shorter than one second are shown as 0.
std::uint32_t perMinute(std::uint32_t count, std::uint32_t seconds) { return seconds ? count * 60u / seconds : 0u; }

}  // namespace

void Game::showStatusLine() {
    console.moveTo(1, statusRow);
    console.setColour(labelColour);
    console.writeString("__Difficulty:   _____________Hit:      Lost:     Time:       Score:");
    console.moveTo(15, statusRow);
    printNumber(console, difficulty);
}

void Game::showScore() { showField(console, scoreField, score); }
void Game::showHits() { showField(console, hitField, std::int32_t(hits)); }
void Game::showLost() { showField(console, lostField, std::int32_t(lost)); }
void Game::showTime() { showField(console, timeField, std::int32_t(clock.readMs() / 1000u)); }

void Game::showSummary() {
    std::uint32_t seconds = clock.readMs() / 1000u;
    std::uint32_t words = hits + lost;
    std::uint32_t accuracy = words ? hits * 100u / words : 0u;
    console.setColour(frameColour);
    drawBox(console, 30, 9, 52, 16);
    for (int y = 10; y <= 15; ++y) {
        console.moveTo(31, y);
        for (int x = 31; x <= 51; ++x) console.writeChar(' ');
    }
    console.setColour(summaryColour);
    console.writeAt(32, 10, "      SUMMARY");
    console.writeAt(32, 12, "WPM:            ");
    printNumber(console, std::int32_t(perMinute(hits, seconds)));
    console.writeAt(32, 13, "Expected WPM:   ");
    printNumber(console, std::int32_t(perMinute(words, seconds)));
    console.writeAt(32, 14, "Accuracy:       ");
    printNumber(console, std::int32_t(accuracy));
    console.writeString("%");
}

}  // namespace zu
