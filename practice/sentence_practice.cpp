// The sentence practice screen and its loop over randomly picked sample lines.
#include "practice/sentence_practice.h"

#include "console/console.h"
#include "console/draw.h"
#include "console/random.h"
#include "practice/empty_sample.h"

namespace zu {
namespace {
constexpr PcColour messageColour = PcColour::lightGrey;
}  // namespace

SentencePractice::SentencePractice(Console& console, const KeyTable& keys, Random& random, std::istream& sample,
                                   history::PracticeLog* log)
    : LinePractice(console, keys, history::PracticeMode::sentence, log), random(random), table(sample) {}

void SentencePractice::showTitle() {
    showTitleIn("Sentence Practice");
}

bool SentencePractice::nextLine() {
    text = table.line(random.below(table.count()));
    return true;
}

// Esc on an empty line completes it, so a table of empty lines would never let the learner leave.
bool SentencePractice::nothingToType() const {
    for (int i = 0; i < table.count(); ++i)
        if (table.line(i)[0] != '\0') return false;
    return true;
}

void SentencePractice::run() {
    table.loadLines();
    if (nothingToType()) {
        showEmptySampleNotice(console);
        return;
    }
    console.clearScreen();
    showTitle();
    console.setColour(messageColour);
    showMessageAt(console, msgX, msgY, "Press Esc to exit or Enter to go to the next sample", 79 - msgX);
    board.drawKeys();
    hands.drawHands();
    LineResult result;
    do {
        nextLine();
        showLine();
        result = typeAndScore();
    } while (result != LineResult::escape);
}

}  // namespace zu
