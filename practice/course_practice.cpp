// The course screen, its command prompt (current, last, jump, next, exit) and the line loop.
#include "practice/course_practice.h"

#include "console/console.h"
#include "console/draw.h"
#include "console/input.h"
#include "console/key_codes.h"
#include "practice/empty_sample.h"

namespace zu {
namespace {
// Lets the learner pick a course line, type it and have it scored, over and over until Esc. run
// loads the lines and draws the screen, then loops: nextLine asks for a key, runs its entry in
// commands and puts the chosen line into text for the typing steps that follow. courseLine is the
// state the handlers share; it counts from 1, while table.line is asked from 0.
constexpr PcColour messageColour = PcColour::lightGrey, placeColour = PcColour::green;
constexpr PcColour promptColour = PcColour::cyan;
constexpr PcColour endColour = PcColour::yellow;
constexpr PcColour jumpColour = PcColour::lightGreen;
constexpr PcColour numberColour = PcColour::white;
constexpr int promptX = 4, placeY = 5, promptY = 6, noticeY = 9;

void clearPromptRows(Console& console, int lastRow) {
    for (int y = promptY; y <= lastRow; ++y) clearToRowEnd(console, promptX, y);
}
}  // namespace

// Handlers change courseLine and leave fetching the line to nextLine. A key without an entry, 'C'
// among them, leaves courseLine alone, so the current line is practised.
const CoursePractice::Command CoursePractice::commands[] = {
    {keyEnter, &CoursePractice::nextCourseLine},
    {'J', &CoursePractice::jumpToLine},
    {'j', &CoursePractice::jumpToLine},
    {'L', &CoursePractice::previousLine},
    {'l', &CoursePractice::previousLine},
};

CoursePractice::CoursePractice(Console& console, const KeyTable& keys, std::istream& course, std::int16_t startLine,
                               history::PracticeLog* log)
    : LinePractice(console, keys, history::PracticeMode::course, log), table(course), courseLine(startLine) {}

void CoursePractice::showTitle() {
    showTitleIn("Course");
}

std::int16_t CoursePractice::inRange(std::int16_t line) const {
    if (line < 1) return 1;
    if (std::uint16_t(line) > table.count()) return std::int16_t(table.count());
    return line;
}

// On the last line courseLine stays put and the notice waits for a key, after which nextLine
// fetches that same line again.
void CoursePractice::nextCourseLine() {
    if (std::uint16_t(courseLine + 1) <= table.count()) {
        ++courseLine;
        return;
    }
    console.setColour(endColour);
    console.moveTo(promptX, noticeY);
    console.writeString("This is end of the coruse.");
    getKey(console);
}

void CoursePractice::jumpToLine() {
    console.setColour(jumpColour);
    console.moveTo(promptX, promptY);
    console.writeString("Which line would you practise?");
    drawBox(console, 4, 7, 23, 9);
    console.setColour(numberColour);
    console.moveTo(5, 8);
    std::int16_t line = 0;
    inputNumber(console, line);
    courseLine = inRange(line);
    clearPromptRows(console, noticeY);
}

void CoursePractice::previousLine() {
    --courseLine;
    if (courseLine <= 0) ++courseLine;
}

bool CoursePractice::nextLine() {
    console.setColour(promptColour);
    console.moveTo(promptX, promptY);
    console.writeString("What do you like?");
    console.moveTo(promptX, promptY + 1);
    console.writeString("Please press 'C' to practise the current, 'L' to do the last one,");
    console.moveTo(promptX, promptY + 2);
    console.writeString(" 'J' to jump, Enter to do the next, Esc to exit.");
    int key = getKey(console);
    // Cleared before the handler runs, because jumpToLine draws its own question in these rows.
    clearPromptRows(console, promptY + 2);
    if (key == keyEsc) return false;
    for (const Command& c : commands)
        if (c.key == key) (this->*c.act)();
    text = table.line(courseLine - 1);
    return true;
}

void CoursePractice::showCurrentLine() {
    clearToRowEnd(console, promptX, placeY);
    console.setColour(placeColour);
    console.moveTo(promptX, placeY);
    console.writeString("The current line: ");
    printNumber(console, courseLine);
}

void CoursePractice::run() {
    // Loading comes first because both the empty check and inRange need the count.
    table.loadLines();
    if (table.count() == 0) {
        showEmptySampleNotice(console);
        return;
    }
    // The stored place may come from a longer course file, or from no record at all.
    courseLine = inRange(courseLine);
    console.clearScreen();
    showTitle();
    console.setColour(messageColour);
    showMessageAt(console, msgX + 10, msgY, "Press Esc to exit", 69 - msgX);
    board.drawKeys();
    hands.drawHands();
    showCurrentLine();
    while (nextLine()) {
        showCurrentLine();
        showLine();
        typeAndScore();
        clearToRowEnd(console, lineX, lineY);
        clearToRowEnd(console, typeX, typeY);
    }
}

}  // namespace zu
