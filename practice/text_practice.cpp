// The passage is chosen once per run; pages come from it in order and every page line is typed on
// its own row. Figures count the characters of the lines, not the keys pressed.
#include "practice/text_practice.h"

#include <string_view>

#include "console/console.h"
#include "console/draw.h"
#include "console/input.h"
#include "console/key_codes.h"
#include "console/random.h"
#include "history/practice_log.h"
#include "practice/empty_sample.h"
#include "practice/figures.h"

namespace zu {
namespace {
// Runs one passage from the question about its length to the closing figures. run loads the table,
// has choosePassage pick the lines, then alternates nextPage, showPage and typePageLine until a
// page comes up empty or Esc is pressed. typePageLine adds each line to the shared totals and
// leaves its last key in lastKey, which steers both loops. One clock spans all pages, so it is
// stopped once, before record and showStats use passageSeconds.
constexpr std::int16_t defaultPassageLines = 10;
constexpr int fastKeysPerMinute = 1000;

constexpr PcColour colourQuestion = PcColour::lightGreen;
constexpr PcColour colourEntry = PcColour::white;
constexpr PcColour colourRuler = PcColour::lightMagenta;
constexpr PcColour colourRowNumber = PcColour::lightGrey;
constexpr PcColour colourPageLine = PcColour::lightGreen;
constexpr PcColour colourNotice = PcColour::lightBlue;
constexpr PcColour colourStats = PcColour::lightMagenta;
constexpr PcColour colourTooFast = PcColour::yellow;
constexpr PcColour colourCount = PcColour::lightMagenta;

// Drawn from column 3, where the page lines and the typing rows also start, so a plus marks every
// fifth character.
constexpr const char* ruler = "----+----+----+----+----+----+----+----+----+----+----+----+----+----+----+";
}  // namespace

TextPractice::TextPractice(Console& console, Random& random, std::istream& sample, history::PracticeLog* log)
    : console(console), random(random), log(log), table(sample), clock(console) {}

void TextPractice::choosePassage(std::int16_t n) {
    std::int32_t count = table.count();
    std::int32_t start = random.below(count);
    // A start too near the end moves back so that the passage ends with the table's last line.
    if (start + n > count) start = count - n;
    // Needed when the default length exceeds the table: with 4 lines and n = 10, start becomes -6,
    // is raised to 0, and the passage is just those 4 lines.
    if (start < 0) start = 0;
    // The passage points into the table's own buffers, which a reload frees, so run loads the
    // table before choosing and not again until its next call.
    passage.clear();
    while (std::int32_t(passage.size()) < n && start < count) passage.push_back(table.line(start++));
}

void TextPractice::nextPage() {
    std::int16_t i = 0;
    while (i < pageSize && passagePos < passage.size()) page[std::size_t(i++)] = passage[passagePos++];
    // A passage of 23 lines gives pages of 10, 10 and 3, then a page of 0, which ends the loop in
    // run.
    pageLength = i;
}

void TextPractice::showPage() {
    for (int i = 0; i < pageLength; ++i) {
        console.setColour(colourRowNumber);
        console.moveTo(pageX - 2, pageY + i);
        // One digit per row keeps the numbers in a single column; the tenth row shows 0.
        printNumber(console, (i + 1) % 10);
        console.setColour(colourPageLine);
        console.writeAt(pageX, pageY + i, page[std::size_t(i)]);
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
    table.loadLines();
    if (table.count() == 0) {
        showEmptySampleNotice(console);
        return;
    }
    clock.reset();
    typedKeys = wrongKeys = words = 0;
    passagePos = 0;
    // An Esc left from the previous run would otherwise skip the typing of the first page and end
    // this run at once.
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
    linesToCome = std::int32_t(passage.size());

    do {
        console.clearScreen();
        console.setColour(colourRuler);
        console.writeAt(3, 1, ruler);
        nextPage();
        if (pageLength > 0) {
            showPage();
            console.moveTo(26, pageY + 11);
            // Taken off before the notice, which counts the lines after this page: a passage of 23
            // announces 13, then 3, then nothing.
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

    // If the clock never started, passageSeconds keeps its earlier value, and record turns the
    // passage away by the same test.
    if (clock.started()) passageSeconds = clock.stop();
    if (log) record();
    if (lastKey != keyEsc) {
        showStats();
        console.readKeyPress();
    }
}

void TextPractice::typePageLine(int k) {
    std::string_view text = page[std::size_t(k)];
    words += countWords(text);
    console.moveTo(typeX, typeY + k);
    TypingEnd typed = typeKeys(console, text, clock, {}, log);
    int key = lastKey = typed.lastKey;
    if (log && key != keyEsc) log->lineEnded(text, typed.wrong, countWords(text));

    // Enter on a line not begun starts the passage's clock as a typed key would.
    if (key == keyEnter) clock.start();
    // The whole length counts even when Enter breaks the line off: Enter after 12 of 40 characters
    // still adds 40. An Esc line is added too, but then run shows no figures and record keeps
    // nothing.
    typedKeys += std::uint32_t(text.size());
    if (key != keyEsc) wrongKeys += typed.wrong;
    // A line ended by an ordinary key waits for one more press, while Enter moves straight on to
    // the next line.
    if (key != keyEnter && key != keyEsc) console.readKeyPress();
    if (key == keyEnter && typed.typed < text.size()) console.writeString("...");
}

// A passage left with Esc, or one with nothing to type, is not kept.
void TextPractice::record() {
    if (lastKey == keyEsc || typedKeys == 0 || !clock.started()) {
        log->drop();
        return;
    }
    log->entryEnded(history::PracticeMode::text, typedKeys, wrongKeys, std::uint32_t(passageSeconds * 1000.0 + 0.5), words);
}

}  // namespace zu
