// Typing one line with the key and finger to use shown before every key, and the figures of the
// last completed line.
#include "practice/line_practice.h"

#include "console/console.h"
#include "console/draw.h"
#include "console/input.h"
#include "console/key_codes.h"
#include "history/practice_log.h"
#include "practice/figures.h"

namespace zu {
namespace {
// Takes one line from key guidance to figures and record. typeAndScore is the whole round:
// typeLine types text against the clock and sorts out how it ended, record gets the result when
// there is a log, and a completed line goes on to showStats. The steps pass their values through
// the shared fields text, words, typedKeys, wrongKeys and lineSeconds, so text must be filled
// before typeLine, and the figures belong to a line only after it.
constexpr PcColour lineColour = PcColour::lightGreen;
constexpr PcColour statsColour = PcColour::lightMagenta;
constexpr PcColour speedNoteColour = PcColour::yellow;
constexpr std::uint32_t implausibleKeysPerMinute = 1000;

std::uint32_t perMinute(std::uint32_t count, double seconds) { return std::uint32_t(count * 60.0 / seconds); }
}  // namespace

LinePractice::LinePractice(Console& console, const KeyTable& keys, history::PracticeMode mode, history::PracticeLog* log)
    : console(console),
      mode(mode),
      log(log),
      board(console, keys, 2, 10),
      hands(console, keys, 2, 20, 79, 20),
      clock(console) {}

LineResult LinePractice::typeLine() {
    clearToRowEnd(console, typeX, typeY);
    console.moveTo(typeX, typeY);
    // Cut before the words are counted and the keys typed, so that words, typedKeys and the logged
    // text all describe the same characters.
    if (text.size() > longestLine) text.resize(longestLine);
    words = countWords(text);
    clock.reset();
    TypingEnd typed = typeKeys(console, text, clock, [this](const NextKey& next) { guide(next); }, log);
    // A line ended before the clock started leaves the previous time standing; the field's initial
    // 0.01 keeps a first division off zero.
    if (clock.started()) lineSeconds = clock.stop();
    typedKeys = std::uint32_t(text.size());
    if (typed.lastKey != keyEsc) wrongKeys = typed.wrong;
    // Tested before the last key, so a line with all its characters typed is done even if that key
    // was Esc or Enter.
    if (typed.typed == text.size()) return LineResult::done;
    if (typed.lastKey == keyEsc) return LineResult::escape;
    if (typed.lastKey == keyEnter) return LineResult::enter;
    return LineResult::overrun;
}
void LinePractice::guide(const NextKey& next) {
    hands.lightFingerFor(next.expected);
    board.moveHighlight(next.expected);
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
    // Multiplied before dividing, because whole-number division would otherwise give 0 for
    // anything short of perfect: 50 keys with 3 wrong give 4700 / 50 = 94.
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

LineResult LinePractice::typeAndScore() {
    LineResult result = typeLine();
    board.moveHighlight(' ');
    hands.unlightFinger();
    if (log) record(result);
    if (result == LineResult::done) {
        console.readKeyPress();
        showStats();
    }
    return result;
}

// Before the wait after the line, so the learner's pause covers the writing. An empty line has
// nothing to keep.
void LinePractice::record(LineResult result) {
    if (result != LineResult::done || text.empty()) {
        log->drop();
        return;
    }
    log->lineEnded(text, wrongKeys, words);
    // Adding 0.5 rounds to the nearest millisecond: 12.3456 s becomes 12346, not 12345.
    log->entryEnded(mode, typedKeys, wrongKeys, std::uint32_t(lineSeconds * 1000.0 + 0.5), words);
}

void LinePractice::showTitleIn(const char* title) {
    console.setColour(PcColour::yellow);
    console.moveTo(titleX, titleY);
    console.writeString(title);
    console.setColour(PcColour::lightBlue);
    drawBox(console, 1, 1, 80, 24);
}

}  // namespace zu
