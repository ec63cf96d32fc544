// The course screen, its command prompt (current, last, jump, next, exit) and the line loop.
#include "practice/course_practice.h"

#include "console/console.h"
#include "console/draw.h"
#include "console/input.h"
#include "practice/empty_sample.h"

namespace zu {
namespace {
constexpr int keyEnter = 13, keyEsc = 27;
constexpr int messageColour = 7, placeColour = 2;
constexpr int promptColour = 3, endColour = 14, jumpColour = 10, numberColour = 15;
constexpr int promptX = 4, placeY = 5, promptY = 6, noticeY = 9;

void clearPromptRows(int lastRow) {
    for (int y = promptY; y <= lastRow; ++y) clearToRowEnd(promptX, y);
}
}  // namespace

const CoursePractice::Command CoursePractice::commands[] = {
    {keyEnter, &CoursePractice::nextCourseLine},
    {'J', &CoursePractice::jumpToLine},
    {'j', &CoursePractice::jumpToLine},
    {'L', &CoursePractice::previousLine},
    {'l', &CoursePractice::previousLine},
};

CoursePractice::CoursePractice(std::istream& course, std::int16_t startLine)
    : table(course), courseLine(startLine) {}

void CoursePractice::showTitle() {
    showTitleIn("Course");
}

std::int16_t CoursePractice::inRange(std::int16_t line) const {
    if (line < 1) return 1;
    if (std::uint16_t(line) > table.count()) return std::int16_t(table.count());
    return line;
}

void CoursePractice::nextCourseLine() {
    if (std::uint16_t(courseLine + 1) <= table.count()) {
        ++courseLine;
        return;
    }
    setColour(endColour);
    moveTo(promptX, noticeY);
    writeString("This is end of the coruse.");
    getKey();
}

void CoursePractice::jumpToLine() {
    setColour(jumpColour);
    moveTo(promptX, promptY);
    writeString("Which line would you practise?");
    drawBox(4, 7, 23, 9);
    setColour(numberColour);
    moveTo(5, 8);
    std::int16_t line = 0;
    inputNumber(line);
    courseLine = inRange(line);
    clearPromptRows(noticeY);
}

void CoursePractice::previousLine() {
    --courseLine;
    if (courseLine <= 0) ++courseLine;
}

std::int16_t CoursePractice::nextLine() {
    setColour(promptColour);
    moveTo(promptX, promptY);
    writeString("What do you like?");
    moveTo(promptX, promptY + 1);
    writeString("Please press 'C' to practise the current, 'L' to do the last one,");
    moveTo(promptX, promptY + 2);
    writeString(" 'J' to jump, Enter to do the next, Esc to exit.");
    int key = getKey();
    clearPromptRows(promptY + 2);
    if (key == keyEsc) return 0;
    for (const Command& c : commands)
        if (c.key == key) (this->*c.act)();
    copyString(text, table.line(courseLine - 1));
    return 1;
}

void CoursePractice::showCurrentLine() {
    clearToRowEnd(promptX, placeY);
    setColour(placeColour);
    moveTo(promptX, placeY);
    writeString("The current line: ");
    printNumber(courseLine);
}

void CoursePractice::run() {
    if (table.count() == 0) {
        showEmptySampleNotice();
        return;
    }
    // The stored place may come from a longer course file, or from no record at all.
    courseLine = inRange(courseLine);
    clearScreen();
    showTitle();
    setColour(messageColour);
    showMessageAt(msgX + 10, msgY, "Press Esc to exit", 69 - msgX);
    board.drawKeys();
    hands.drawHands();
    showCurrentLine();
    while (nextLine() == 1) {
        showCurrentLine();
        showLine();
        typeAndScore();
        clearToRowEnd(lineX, lineY);
        clearToRowEnd(typeX, typeY);
    }
}

}  // namespace zu
