// The drill's loop and screen. Everything that reads the history or picks words happens between
// lines, so the typing loop does no more than the other line modes' except, when guidance fades,
// wait for a key a little before lighting it.
#include "coach/drill.h"

#include <string>

#include "coach/confidence_colours.h"
#include "console/console.h"
#include "console/draw.h"
#include "keyboard/kept_state.h"

namespace zu::coach {
namespace {

constexpr PcColour frameColour = PcColour::lightBlue, titleColour = PcColour::yellow, labelColour = PcColour::white;
constexpr PcColour letterColour = PcColour::lightGreen, focusColour = PcColour::yellow;
constexpr PcColour figuresColour = PcColour::lightMagenta, noteColour = PcColour::yellow, exitColour = PcColour::white;
// The focus letter among the letters in play: the lit key's colours, without its blink.
constexpr std::uint8_t focusMarkAttr = attributeOf(PcColour::black, PcColour::cyan);
constexpr int statusX = 2, statusY = 3, planY = 4;
constexpr int exitNoteX = 30, exitNoteWidth = 22;
constexpr const char* title = " Drill ";

}  // namespace

// The standing starts with no figures, so every letter reads as untimed until run() calls
// readStanding(). The letters in play already come from the stored list here, topped up to the
// starting count.
Drill::Drill(Console& console, const KeyTable& keys, Random& random, history::History& history,
             history::PracticeLog* log, const DrillWords& words, DrillSettings settings)
    : LinePractice(console, keys, history::PracticeMode::drill, log),
      history(history),
      settings(settings),
      inPlay(words.byFrequency, history.lettersInPlay()),
      maker(words.index, words.chain, random),
      standing({}, settings.targetKeysPerMinute) {}

void Drill::showTitle() {
    console.setColour(frameColour);
    drawBox(console, 1, 1, 80, 24);
    console.setColour(titleColour);
    // Centred on column 41: the 7 characters of the title start at 41 - 3 = 38 and end at 44.
    console.writeAt(41 - int(std::char_traits<char>::length(title)) / 2, 1, title);
}

// A snapshot: planning, key colours and guidance all keep these figures until the next call, so a
// line is guided by one set of them from start to end.
void Drill::readStanding() { standing = KeyStanding(history.keyStats(), settings.targetKeysPerMinute); }

// Counts before planning, so the first line is planned as number 1. The plan must be set before
// the two status rows are drawn, since both read it.
bool Drill::nextLine() {
    ++lineNumber;
    plan = planLine(lineNumber, inPlay, standing, history.confusions(confusionThreshold));
    text = plan.contrast ? maker.contrastLine(inPlay, char(plan.contrast->expected), char(plan.contrast->typed))
                         : maker.line(inPlay, plan.focus);
    showStatus();
    showPlan();
    return true;
}

void Drill::showStatus() {
    console.setColour(labelColour);
    clearToRowEnd(console, statusX, statusY);
    console.moveTo(statusX, statusY);
    console.writeString("Letters: ");
    console.setColour(letterColour);
    std::uint8_t letterAttr = console.attribute();
    for (char c : inPlay.letters()) {
        console.setAttribute(c == plan.focus ? focusMarkAttr : letterAttr);
        console.writeChar(c);
    }
    // When the focus letter is the last one in play, its mark is still the current attribute here.
    console.setAttribute(letterAttr);
    console.setColour(labelColour);
    console.writeString(" Focus: ");
    console.setColour(focusColour);
    console.writeChar(plan.focus);
    console.setColour(labelColour);
    console.writeString(" Target: " + std::to_string(int(settings.targetKeysPerMinute)) + " keys/min");
}

void Drill::showPlan() {
    console.setColour(figuresColour);
    clearToRowEnd(console, statusX, planY);
    console.moveTo(statusX, planY);
    if (plan.contrast) {
        char expected = char(plan.contrast->expected), typed = char(plan.contrast->typed);
        console.writeString(std::string("Side by side: ") + expected + " and " + typed + " (" + typed + " typed for " +
                            expected + " " + std::to_string(plan.contrast->count) + " times lately)");
        return;
    }
    std::string figures = std::string("Focus letter ") + plan.focus + ": ";
    // Without a smoothed time keysPerMinute() gives 0, which would read as a measured speed. A
    // time of 300 ms shows as 200 keys/min; fractions are cut, so 94.9% accuracy shows as 94%.
    if (!standing.smoothedMs(plan.focus))
        figures += "not typed yet";
    else
        figures += std::to_string(standing.keysPerMinute(plan.focus)) + " keys/min  Accuracy: " +
                   std::to_string(int(standing.accuracy(plan.focus))) + "%";
    console.writeString(figures);
}

void Drill::showKeyColours() {
    board.drawKeysIn([this](std::int16_t code) { return colourCode(confidenceColour(standing, inPlay, code)); });
    betweenLines = true;
}

// Runs inside the typing loop: the echo goes on at the cursor, in its own colour.
void Drill::endBetweenLines() {
    // Cleared first so that the keyboard is redrawn once a line, not at every later key.
    betweenLines = false;
    board.drawKeys();
    if (newLetter) {
        KeptCursor cursor(console);
        KeptAttribute attr(console);
        console.setColour(noteColour);
        clearToRowEnd(console, msgX, msgY);
        newLetter.reset();
    }
}

void Drill::guide(const NextKey& next) {
    // Position 0 is the wait for the line's first key, while the confidence colours stay up. They
    // must go before anything is lit, as the redraw covers the whole keyboard.
    if (betweenLines && next.position > 0) endBetweenLines();
    // With fading guidance, a key at full confidence with a time of 200 ms and no miss gives 1.5 *
    // 200 = 300 ms; after a miss it gives 0.
    std::optional<std::uint32_t> afterMs = guidanceAfterMs(settings.guide, standing.confidence(next.expected),
                                                           standing.smoothedMs(next.expected), next.afterMiss);
    bool atOnce = afterMs && *afterMs == 0;
    if (!atOnce) {
        // Held back: what the previous key lit goes out, and the key typed in time needs nothing.
        board.moveHighlight(' ');
        hands.unlightFinger();
        // With no delay at all the key stays dark and nothing is waited for; testing that first
        // also guards the dereference. Otherwise a key pressed in time leaves it dark, and only a
        // wait that runs out falls through to the lighting.
        if (!afterMs || console.waitForKey(int(*afterMs))) return;
    }
    LinePractice::guide(next);
}

// Figures are read again even when no letter is added, because the next plan and the key colours
// use them. Once all 26 letters are in play addNext() gives none, and nothing is stored or
// announced.
void Drill::afterLine() {
    readStanding();
    if (!inPlay.readyForMore(standing)) return;
    newLetter = inPlay.addNext();
    if (!newLetter) return;
    history.setLettersInPlay(inPlay.letters());
    console.setColour(noteColour);
    showMessageAt(console, msgX, msgY, (std::string("New letter in play: ") + *newLetter).c_str(), 79 - msgX);
}

void Drill::run() {
    showTitle();
    board.drawKeys();
    hands.drawHands();
    console.setColour(exitColour);
    showMessageAt(console, exitNoteX, msgY + 1, "Press ESC to exit", exitNoteWidth);
    // Stores the list as filtered and topped up by the constructor, even if this run never adds a
    // letter.
    history.setLettersInPlay(inPlay.letters());
    readStanding();
    for (;;) {
        nextLine();
        showLine();
        showKeyColours();
        LineResult result;
        // A line that ends neither done nor by escape is typed again with the same text and plan;
        // the line number does not move.
        do {
            result = typeLine();
            board.moveHighlight(' ');
            hands.unlightFinger();
            // Comes before the escape check, so an abandoned line is passed to record() too.
            // Without a log the drill still runs.
            if (log) record(result);
            if (result == LineResult::escape) return;
            if (result != LineResult::done) {
                clearToRowEnd(console, statX, statY);
                clearToRowEnd(console, typeX, typeY);
            }
        } while (result != LineResult::done);
        showStats();
        afterLine();
    }
}

}  // namespace zu::coach
