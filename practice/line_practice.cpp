// Typing one line: guidance before every key, right and wrong echoes, the stopwatch from the first
// printable key, and the figures of the last completed line.
#include "practice/line_practice.h"

#include <cstring>

#include "console/console.h"
#include "console/draw.h"
#include "console/input.h"
#include "practice/figures.h"

namespace zu {
namespace {
constexpr int keyBackspace = 8, keyEnter = 13, keyEsc = 27, firstPrintable = 32;
constexpr int lineColour = 10, statsColour = 13, speedNoteColour = 14;
constexpr int startToneHz = 500, startToneMs = 50;
constexpr std::uint32_t implausibleKeysPerMinute = 1000;

std::uint32_t countWords(const char* line, std::size_t length) {
    std::uint32_t count = 0;
    for (std::size_t i = 0; i < length; ++i)
        if (line[i] != ' ' && (i == 0 || line[i - 1] == ' ')) ++count;
    return count;
}

std::uint32_t perMinute(std::uint32_t count, double seconds) { return std::uint32_t(count * 60.0 / seconds); }
}  // namespace

LinePractice::LinePractice(Console& console, const KeyTable& keys)
    : console(console), board(console, keys, 2, 10), hands(console, keys, 2, 20, 79, 20), watch(console) {}

void LinePractice::run() {}

std::int16_t LinePractice::typeLine() {
    clearToRowEnd(console, typeX, typeY);
    console.moveTo(typeX, typeY);
    text[textSize - 1] = '\0';
    std::size_t len = std::strlen(text);
    words = countWords(text, len);
    watch.setElapsed(0);

    bool started = false;
    std::size_t pos = 0;
    int key = 0;
    do {
        std::int16_t expected = std::uint8_t(text[pos]);
        hands.lightFingerFor(expected);
        board.moveHighlight(expected);
        key = getKey(console);
        if (key >= firstPrintable) {
            marks[pos] = echoTypedKey(console, key, expected);
            if (!started) {
                beep(console, startToneHz, startToneMs);
                watch.start();
                started = true;
            }
            ++pos;
        } else if (key == keyBackspace && pos > 0) {
            eraseLastCell(console);
            --pos;
        }
    } while (pos < len && key != keyEsc && key != keyEnter);

    if (started) {
        watch.stop();
        lineSeconds = watch.readMs() / 1000.0;
        totalSeconds = std::uint32_t(totalSeconds + lineSeconds);
    }
    typedKeys = std::uint32_t(len);
    if (key != keyEsc) {
        wrongKeys = 0;
        for (std::size_t i = 0; i < len; ++i)
            if (marks[i] == 0) ++wrongKeys;
    }
    if (pos == len) return lineDone;
    if (key == keyEsc) return lineEscape;
    if (key == keyEnter) return lineEnter;
    return lineOverrun;
}

void LinePractice::showLine() {
    clearToRowEnd(console, lineX, lineY);
    console.moveTo(lineX, lineY);
    console.setColour(lineColour);
    console.writeString(text);
}

void LinePractice::showStats() {
    if (typedKeys == 0) return;
    clearToRowEnd(console, statX, statY);
    std::uint32_t keysPerMinute = perMinute(typedKeys, lineSeconds);
    std::uint32_t accuracy = (typedKeys - wrongKeys) * 100u / typedKeys;
    std::uint32_t wordsPerMinute = perMinute(words, lineSeconds);
    console.setColour(statsColour);
    console.moveTo(statX, statY);
    writeFigures(console, keysPerMinute, accuracy, wordsPerMinute);
    if (keysPerMinute >= implausibleKeysPerMinute) {
        console.setColour(speedNoteColour);
        console.writeString(" Could you really type so fast?");
    }
}

std::int16_t LinePractice::typeAndScore() {
    std::int16_t result = typeLine();
    board.moveHighlight(' ');
    hands.unlightFinger();
    if (result == lineDone) {
        console.readKeyPress();
        showStats();
    }
    return result;
}

void LinePractice::showTitleIn(const char* title) {
    console.setColour(14);
    console.moveTo(titleX, titleY);
    console.writeString(title);
    console.setColour(9);
    drawBox(console, 1, 1, 80, 24);
}

std::uint32_t LinePractice::elapsedSeconds() {
    std::uint32_t seconds = totalSeconds;
    totalSeconds = 0;
    return seconds;
}

}  // namespace zu
