// The letter prompt with every chosen key lit at once, the drill line, and the pass loop.
#include "practice/letter_practice.h"

#include <algorithm>
#include <string>

#include "console/console.h"
#include "console/draw.h"
#include "console/input.h"
#include "console/key_codes.h"

namespace zu {
namespace {
// Collects a set of letters, then has a drill line built from them typed over and over. In each
// round of the loop in run, nextLine keeps the chosen keys lit during entry and turns the letters
// into text through buildDrillLine, and the inherited typeAndScore repeats that text until Esc.
// Esc while typing goes back to the letter prompt; Esc at the prompt ends the mode.
constexpr PcColour letterColour = PcColour::lightGreen;
constexpr PcColour exitColour = PcColour::white;
constexpr PcColour promptColour = PcColour::lightMagenta;
constexpr int drillWidth = 78;
constexpr int exitNoteX = 30, exitNoteWidth = 22;

// Goes through an unsigned byte, since where char is signed a character above 127 would turn into
// a negative code.
std::int16_t code(char c) { return std::uint8_t(c); }
}  // namespace

void LetterPractice::showTitle() {
    showTitleIn("Letter Practice");
}

void LetterPractice::removeLastLetter(int& count) {
    eraseLastCell(console);
    --count;
    // Another choice of the same character keeps its key lit; the comparison is exact, so "a" does
    // not keep "A" lit although both show on one key.
    auto chosen = letters.begin() + count;
    if (std::find(letters.begin(), chosen, *chosen) == chosen) board.restoreKey(code(*chosen));
    if (count > 0) hands.lightFingerFor(code(letters[count - 1]));
}

bool LetterPractice::nextLine() {
    // Backspace before the first letter reads this slot, which could otherwise still hold a letter
    // of the previous round.
    letters[0] = '\0';
    clearToRowEnd(console, lineX, lineY);
    console.moveTo(lineX, lineY);
    console.setColour(letterColour);

    int count = 0;
    int key = 0;
    do {
        key = getKey(console);
        if (key >= firstPrintable) {
            console.writeChar(key);
            board.lightKey(std::int16_t(key));
            hands.lightFingerFor(std::int16_t(key));
            letters[count++] = char(key);
        } else if (key == keyBackspace) {
            if (count > 0) removeLastLetter(count);
            if (count == 0) {
                board.restoreKey(code(letters[0]));
                hands.unlightFinger();
            }
        }
    } while (count < maxLetters && key != keyEsc && key != keyEnter);

    clearToRowEnd(console, lineX, lineY);
    for (int i = 0; i < count; ++i) board.restoreKey(code(letters[i]));
    hands.unlightFinger();
    if (key == keyEsc) return false;
    buildDrillLine(count);
    return true;
}

void LetterPractice::buildDrillLine(int count) {
    std::string unit(letters.data(), std::size_t(count));
    unit += ' ';
    text.clear();
    // Three letters make a unit of 4, so 78 / 4 = 19 repeats give 76 characters, 75 once the last
    // space goes. With no letters the unit is a lone space and the drill is 77 spaces; 35 letters
    // still fit twice, so text is never empty at the pop_back below.
    for (std::size_t repeats = drillWidth / unit.size(); repeats > 0; --repeats) text += unit;
    // The last repeat's separating space is dropped.
    text.pop_back();
}

void LetterPractice::run() {
    showTitle();
    board.drawKeys();
    hands.drawHands();
    console.setColour(exitColour);
    showMessageAt(console, exitNoteX, msgY + 1, "Press ESC to exit", exitNoteWidth);
    for (;;) {
        console.setColour(promptColour);
        showMessageAt(console, msgX, msgY, "Input the letters you want to practice, then press Enter", 79 - msgX);
        bool chosen = nextLine();
        clearToRowEnd(console, msgX, msgY);
        if (!chosen) return;
        showLine();
        LineResult result;
        do {
            result = typeAndScore();
            // After a completed line the figures stay in view during the next round; typeLine
            // clears the typing row itself.
            if (result != LineResult::done) {
                clearToRowEnd(console, statX, statY);
                clearToRowEnd(console, typeX, typeY);
            }
        } while (result != LineResult::escape);
    }
}

}  // namespace zu
