// The passage is chosen once per run; pages come from it in order and every page line is typed on
// its own row. Figures count the characters of the lines, not the keys pressed.
#include "practice/text_practice.h"

#include <cstring>

#include "console/console.h"
#include "console/draw.h"
#include "console/input.h"
#include "console/random.h"
#include "practice/empty_sample.h"
#include "practice/figures.h"

namespace zu {
namespace {
constexpr int keyBackspace = 8, keyEnter = 13, keyEsc = 27, firstPrintableKey = 32;
constexpr std::int16_t defaultPassageLines = 10;
constexpr int startToneHz = 500, startToneMs = 50;
constexpr int fastKeysPerMinute = 1000;

constexpr int colourQuestion = 10, colourEntry = 15, colourRuler = 13;
constexpr int colourRowNumber = 7, colourPageLine = 10, colourNotice = 9;
constexpr int colourStats = 13, colourTooFast = 14, colourCount = 13;

constexpr const char* ruler = "----+----+----+----+----+----+----+----+----+----+----+----+----+----+----+";

// A word begins at every character other than a space that opens the line or follows a space.
std::uint32_t wordsIn(const char* text) {
    std::uint32_t count = 0;
    for (int i = 0; text[i] != '\0'; ++i)
        if (text[i] != ' ' && (i == 0 || text[i - 1] == ' ')) ++count;
    return count;
}
}  // namespace

TextPractice::TextPractice(Console& console, Random& random, std::istream& sample)
    : console(console), random(random), table(sample), watch(console) {}

std::uint32_t TextPractice::elapsedSeconds() {
    std::uint32_t seconds = totalSeconds;
    totalSeconds = 0;
    return seconds;
}

std::int16_t TextPractice::choosePassage(std::int16_t n) {
    std::int32_t count = table.count();
    std::int32_t start = random.below(count);
    // A start too near the end moves back so that the passage ends with the table's last line.
    if (start + n > count) start = count - n;
    if (start < 0) start = 0;
    std::int16_t j = 0;
    while (j < n && start < count) passage[j++] = table.line(start++);
    passageLength = j;
    return 1;
}

std::int16_t TextPractice::nextPage() {
    std::int16_t i = 0;
    while (i < pageSize && passagePos < std::uint32_t(passageLength)) page[i++] = passage[passagePos++];
    pageLength = i;
    return 1;
}

void TextPractice::showPage() {
    for (int i = 0; i < pageLength; ++i) {
        console.setColour(colourRowNumber);
        console.moveTo(pageX - 2, pageY + i);
        printNumber(console, (i + 1) % 10);
        console.setColour(colourPageLine);
        console.writeAt(pageX, pageY + i, page[i]);
    }
}

void TextPractice::showStats() {
    if (typedKeys == 0) return;
    clearToRowEnd(console, statX, statY);
    std::uint32_t keysPerMinute = std::uint32_t(double(typedKeys * 60u) / passageSeconds);
    std::uint32_t wordsPerMinute = std::uint32_t(double(words * 60u) / passageSeconds);
    std::uint32_t accuracy = (typedKeys - wrongKeys) * 100u / typedKeys;
    console.setColour(colourStats);
    console.moveTo(statX, statY);
    writeFigures(console, keysPerMinute, accuracy, wordsPerMinute);
    console.writeString("  Words: ");
    printNumber(console, std::int32_t(words));
    if (keysPerMinute >= fastKeysPerMinute) {
        console.setColour(colourTooFast);
        console.writeAt(statX + 2, statY + 1, " Could you really type so fast?");
    }
}

void TextPractice::run() {
    if (table.count() == 0) {
        showEmptySampleNotice(console);
        return;
    }
    started = false;
    typedKeys = wrongKeys = words = 0;
    watch.setElapsed(0);
    loadLines();
    passagePos = 0;
    lastKey = 0;

    console.setColour(colourQuestion);
    console.writeAt(10, 12, "How many lines would you practise?");
    drawBox(console, 10, 13, 23, 15);
    console.setColour(colourEntry);
    console.moveTo(11, 14);
    std::int16_t n = 0;
    inputNumber(console, n);
    if (n < 1)
        n = defaultPassageLines;
    else if (n > std::int32_t(table.count()))
        n = std::int16_t(table.count());
    choosePassage(n);
    linesToCome = passageLength;

    do {
        console.clearScreen();
        console.setColour(colourRuler);
        console.writeAt(3, 1, ruler);
        nextPage();
        if (pageLength > 0) {
            showPage();
            console.moveTo(26, pageY + 11);
            linesToCome -= pageLength;
            if (linesToCome > 0) {
                console.setColour(colourNotice);
                console.writeString("-------- There are more ");
                console.setColour(colourCount);
                printNumber(console, linesToCome);
                console.setColour(colourNotice);
                console.writeString(" lines to go on ---->>>");
            }
            console.setColour(colourRuler);
            console.writeAt(3, pageY + 12, ruler);
            console.setColour(colourRowNumber);
            for (int k = 0; k < pageLength && lastKey != keyEsc; ++k) typePageLine(k);
        }
        console.clearScreen();
    } while (pageLength > 0 && lastKey != keyEsc);

    if (started) {
        watch.stop();
        passageSeconds = watch.readMs() / 1000.0;
        totalSeconds = std::uint32_t(totalSeconds + passageSeconds);
    }
    if (lastKey != keyEsc) {
        showStats();
        console.readKeyPress();
    }
}

void TextPractice::startPassage() {
    beep(console, startToneHz, startToneMs);
    watch.start();
    started = true;
}

void TextPractice::typePageLine(int k) {
    const char* text = page[k];
    int length = int(std::strlen(text));
    words += wordsIn(text);
    for (int i = 0; i < length; ++i) marks[i] = 0;
    console.moveTo(typeX, typeY + k);
    int i = 0;
    int key = 0;
    do {
        key = getKey(console);
        if (key >= firstPrintableKey) {
            marks[i] = echoTypedKey(console, key, static_cast<unsigned char>(text[i]));
            if (!started) startPassage();
            ++i;
        } else if (key == keyBackspace && i > 0) {
            eraseLastCell(console);
            --i;
        }
    } while (i < length && key != keyEsc && key != keyEnter);
    lastKey = key;

    if (key == keyEnter && !started) startPassage();
    typedKeys += std::uint32_t(length);
    if (key != keyEsc)
        for (int j = 0; j < length; ++j)
            if (marks[j] == 0) ++wrongKeys;
    if (key != keyEnter && key != keyEsc) console.readKeyPress();
    if (key == keyEnter && i < length) console.writeString("...");
}

}  // namespace zu
