// The drill's screen as the learner meets it: the frame and its title, the status rows, the line,
// the keyboard in confidence colours until the first key, guidance that fades on confident keys,
// and Esc.
#include "coach/drill.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "history/history.h"
#include "history/practice_log.h"
#include "keyboard/keyboard.h"
#include "tests/coach/drill_words.h"
#include "tests/history/history_fixture.h"
#include "tests/practice/practice_screen.h"
#include "tests/support/script.h"

namespace zu::coach {
namespace {
using namespace practice_test;

constexpr int frameAttr = 0x19, blankAttr = 0x17;
constexpr std::uint32_t seed = 2024;
// The drill words' six most frequent letters.
const std::string firstLetters = "teasir";

// Runs the drill over everything queued; true when it returned rather than ran out of keys.
bool runDrill(Drill& drill) {
    try {
        drill.run();
        return true;
    } catch (const script::ScriptEnded&) {
        return false;
    }
}

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string topFrame(const std::string& title) {
    std::string row(80, char(205));
    row.front() = char(201);
    row.back() = char(187);
    row.replace(std::size_t(41 - int(title.size()) / 2 - 1), title.size(), title);
    return row;
}

// A history in which every letter in play and the space were typed right at msPerKey.
void typedBefore(history::History& history, const std::string& letters, std::uint32_t msPerKey) {
    std::string text;
    for (int i = 0; i < 10; ++i) text += letters + " ";
    text.pop_back();
    history.record(history_test::entryOf(history::PracticeMode::letter, history_test::march1st,
                                         {history_test::typedLine(text, text, std::vector<std::uint32_t>(text.size(), msPerKey))}));
}

class DrillScreen : public PracticeScreen<> {
protected:
    DrillScreen() : words(coach_test::drillWordList()) { random.seed(seed); }

    // The first line a drill with these letters and focus makes from the same seed.
    std::string firstLine(const std::string& letters, char focus) const {
        Random again;
        again.seed(seed);
        LineMaker maker(words.index, words.chain, again);
        return maker.line(LettersInPlay(words.byFrequency, letters), focus);
    }
    // The attributes of the key cells of keyboard row y, left to right: the hands share the rows.
    template <class AttrOf>
    std::string keyCells(int y, AttrOf attrOf) const {
        Keyboard cells(const_cast<Console&>(console), keyTable, 2, 10);
        std::vector<int> attrs(81, -1);
        for (int i = 0; i < keyTable.usedEntries(); ++i)
            if (cells.row(i) == y) attrs[std::size_t(cells.column(i))] = attrOf(i, keyTable.entries[i].code);
        std::vector<int> row;
        for (int attr : attrs)
            if (attr >= 0) row.push_back(attr);
        return script::attrDump(row);
    }
    std::string keyCellsShown(int y) const {
        return keyCells(y, [y, this](int entry, int) {
            Keyboard cells(const_cast<Console&>(console), keyTable, 2, 10);
            return script::attrAt(cells.column(entry), y);
        });
    }
    // The cell of the key for character c.
    Place keyOf(int c) const {
        Keyboard cells(const_cast<Console&>(console), keyTable, 2, 10);
        int i = keyTable.find(c);
        return Place{cells.column(i), cells.row(i)};
    }
    static int blinkingCells() {
        int count = 0;
        for (int y = 10; y <= 20; ++y)
            for (int x = 1; x <= 80; ++x) count += (script::attrAt(x, y) & blink) ? 1 : 0;
        return count;
    }

    DrillWords words;
    history::History history = history::History::inMemory();
};

TEST_F(DrillScreen, OpensWithTheStatusTheFirstLineAndTheKeyboardInConfidenceColours) {
    Drill drill(console, keyTable, random, history, nullptr, words, DrillSettings{});
    std::string line = firstLine(firstLetters, 't');
    script::probe([&] {
        EXPECT_EQ(script::row(1), topFrame(" Drill "));
        EXPECT_EQ(script::attrs(1), script::attrsOf(frameAttr, {{38, 0x1E}, {39, 0x1E}, {40, 0x1E}, {41, 0x1E},
                                                                 {42, 0x1E}, {43, 0x1E}, {44, 0x1E}}));
        EXPECT_EQ(script::row(2), framed());
        EXPECT_EQ(script::row(3), framed("Letters: teasir Focus: t Target: 175 keys/min"));
        // Labels white, the letters light green, the focus letter marked black on cyan, the focus yellow.
        std::string status = script::attrsOf(0x1F, {{1, frameAttr}, {80, frameAttr}});
        status = withAttrs(status, 11, 0x30);
        status = withAttrs(status, 12, 0x1A, 5);
        status = withAttrs(status, 25, 0x1E);
        EXPECT_EQ(script::attrs(3), status);
        EXPECT_EQ(script::row(4), framed("Focus letter t: not typed yet"));
        EXPECT_EQ(script::row(8), framed(line));
        EXPECT_EQ(script::row(9), framed());
        EXPECT_EQ(script::row(23), framed(std::string(28, ' ') + "Press ESC to exit"));
        // Letters in play not typed yet red, every other key dark grey; the first key to type,
        // weak as it is, lit at once.
        Place first = keyOf(std::uint8_t(line[0]));
        for (int y : {12, 14, 16, 18})
            EXPECT_EQ(keyCellsShown(y), keyCells(y, [&](int, int code) {
                          int lower = code >= 'A' && code <= 'Z' ? code + 32 : code;
                          if (keyOf(code).x == first.x && keyOf(code).y == first.y) return highlight;
                          return firstLetters.find(char(lower)) != std::string::npos ? 0x1C : 0x18;
                      })) << "row " << y;
    });
    script::key(27);
    EXPECT_TRUE(runDrill(drill));
}

TEST_F(DrillScreen, TheFirstKeyOfTheLineBringsBackTheKeysOwnColours) {
    Drill drill(console, keyTable, random, history, nullptr, words, DrillSettings{});
    std::string line = firstLine(firstLetters, 't');
    script::key(std::uint8_t(line[0]), 400);
    script::probe([&] {
        // Every key in its own colour, the next one lit; the key lit before is restored through
        // its small letter, in that entry's colour, as the keyboard restores it in every mode.
        Place typed = keyOf(std::uint8_t(line[0])), next = keyOf(std::uint8_t(line[1]));
        for (int y : {12, 14, 16, 18})
            EXPECT_EQ(keyCellsShown(y), keyCells(y, [&](int entry, int code) {
                          Place key = keyOf(code);
                          if (line[1] != ' ' && key.x == next.x && key.y == next.y) return highlight;
                          if (key.x == typed.x && key.y == typed.y) return paper | lowerColour;
                          return paper | keyTable.keyColour[std::size_t(entry)];
                      })) << "row " << y;
    });
    script::key(27);
    EXPECT_TRUE(runDrill(drill));
}

// Types the line on screen at msPerKey, then runs check when the next line waits for its first key.
void typeTheLineThen(std::string& typed, std::uint32_t msPerKey, std::function<void()> check) {
    script::probe([&typed, msPerKey, check] {
        typed = trimmed(script::text(2, 8, 78));
        for (char c : typed) script::key(std::uint8_t(c), msPerKey);
        script::probe(check);
        script::key(27);
    });
}

TEST_F(DrillScreen, BetweenLinesTheKeyboardShowsHowTheLearnerStandsOnEachKey) {
    history::PracticeLog log(history, "test", history_test::march1st);
    Drill drill(console, keyTable, random, history, &log, words, DrillSettings{});
    // The first line typed right at 400 ms a key: its letters are nearly at the target (yellow),
    // the letters in play it left out still weak (red), every other key dark grey; the next line's
    // first key, not confident yet, lit at once.
    std::string typed;
    typeTheLineThen(typed, 400, [&] {
        // The stopwatch runs from the end of the first key's start tone to the last key.
        double seconds = (400.0 * double(typed.size() - 1) - 50) / 1000;
        EXPECT_EQ(script::row(21), framed("     Keys/min: " + std::to_string(int(double(typed.size()) * 60 / seconds)) +
                                          "  Accuracy: 100%  WPM: " + std::to_string(int(countWords(typed) * 60 / seconds))));
        std::string next = trimmed(script::text(2, 8, 78));
        Place first = keyOf(std::uint8_t(next[0]));
        for (int y : {12, 14, 16, 18})
            EXPECT_EQ(keyCellsShown(y), keyCells(y, [&](int, int code) {
                          int lower = code >= 'A' && code <= 'Z' ? code + 32 : code;
                          if (keyOf(code).x == first.x && keyOf(code).y == first.y) return highlight;
                          if (firstLetters.find(char(lower)) == std::string::npos) return 0x18;
                          return typed.find(char(lower)) != std::string::npos ? 0x1E : 0x1C;
                      })) << "row " << y;
    });
    EXPECT_TRUE(runDrill(drill));
    EXPECT_EQ(history.figures().totals.lines, 1);
}

TEST_F(DrillScreen, ALineOfEveryLetterTypedWellBringsTheNextLetterIn) {
    history::PracticeLog log(history, "test", history_test::march1st);
    Drill drill(console, keyTable, random, history, &log, words, DrillSettings{});
    std::string typed;
    typeTheLineThen(typed, 200, [&] {
        ASSERT_EQ(std::set<char>(typed.begin(), typed.end()), (std::set<char>{'t', 'e', 'a', 's', 'i', 'r', ' '}));
        EXPECT_EQ(script::row(3), framed("Letters: teasirn Focus: n Target: 175 keys/min"));
        EXPECT_EQ(script::row(4), framed("Focus letter n: not typed yet"));
        EXPECT_EQ(script::row(22), framed("      New letter in play: n"));
    });
    EXPECT_TRUE(runDrill(drill));
    EXPECT_EQ(history.lettersInPlay(), "teasirn");
}

TEST_F(DrillScreen, TheNewLetterNoteGoesAtTheNextLinesFirstKeyAndTheEchoStaysOnItsRow) {
    history::PracticeLog log(history, "test", history_test::march1st);
    Drill drill(console, keyTable, random, history, &log, words, DrillSettings{});
    std::string typed;
    script::probe([&] {
        typed = trimmed(script::text(2, 8, 78));
        for (char c : typed) script::key(std::uint8_t(c), 200);
        // The next line: a wrong key first, then its second character.
        script::probe([&] {
            std::string next = trimmed(script::text(2, 8, 78));
            script::key('#', 200);
            script::key(std::uint8_t(next[1]), 200);
            script::probe([next] {
                EXPECT_EQ(script::row(9), framed(std::string("#") + next[1]));
                // The wrong key black on light grey, the right one white.
                EXPECT_EQ(script::attrs(9).substr(2, 4), "701f");
                EXPECT_EQ(script::row(22), framed());
                EXPECT_EQ(script::row(23), framed(std::string(28, ' ') + "Press ESC to exit"));
            });
            script::key(27);
        });
    });
    EXPECT_TRUE(runDrill(drill));
}

TEST_F(DrillScreen, EscLeavesAndTheLettersInPlayAreKept) {
    Drill drill(console, keyTable, random, history, nullptr, words, DrillSettings{});
    script::key(27);
    EXPECT_TRUE(runDrill(drill));
    EXPECT_EQ(history.lettersInPlay(), firstLetters);
}

TEST_F(DrillScreen, StartsWithTheLettersAnEarlierRunLeft) {
    history.setLettersInPlay("teasirnol");
    Drill drill(console, keyTable, random, history, nullptr, words, DrillSettings{});
    script::probe([] { EXPECT_EQ(script::text(2, 3, 48), "Letters: teasirnol Focus: t Target: 175 keys/min"); });
    script::key(27);
    EXPECT_TRUE(runDrill(drill));
}

TEST_F(DrillScreen, TheTargetIsTheLearnersOwn) {
    Drill drill(console, keyTable, random, history, nullptr, words, DrillSettings{240, Guide::fade});
    script::probe([] { EXPECT_EQ(script::row(3), framed("Letters: teasir Focus: t Target: 240 keys/min")); });
    script::key(27);
    EXPECT_TRUE(runDrill(drill));
}

TEST_F(DrillScreen, TheFocusLettersFiguresFromTheHistory) {
    // i typed at 300 ms (200 keys a minute) is the slowest: the focus. Accuracy 100 %.
    typedBefore(history, "teasr", 200);
    typedBefore(history, "i", 300);
    Drill drill(console, keyTable, random, history, nullptr, words, DrillSettings{});
    script::probe([] {
        EXPECT_EQ(script::row(3), framed("Letters: teasir Focus: i Target: 175 keys/min"));
        EXPECT_EQ(script::row(4), framed("Focus letter i: 200 keys/min  Accuracy: 100%"));
    });
    script::key(27);
    EXPECT_TRUE(runDrill(drill));
}

struct GuidanceCase {
    const char* name;
    Guide guide;
    std::uint32_t msPerKey;  // how fast every key was typed before: 200 is confident, 600 is not
    bool missFirst;          // the learner types a wrong key first
    bool lit;                // the key to type is lit once the learner stops
    std::uint32_t waitedMs;  // how long after the line (or the miss) it lit
};

class DrillGuidance : public DrillScreen, public ::testing::WithParamInterface<GuidanceCase> {};

TEST_P(DrillGuidance, LightsTheKeyWhenTheLearnerNeedsIt) {
    const GuidanceCase& c = GetParam();
    typedBefore(history, firstLetters, c.msPerKey);
    Drill drill(console, keyTable, random, history, nullptr, words, DrillSettings{175, c.guide});
    // The drill waits for keys from here; the learner then stops.
    std::string line;
    std::uint32_t shownAt = 0;
    script::probe([&] {
        line = script::text(2, 8, 78);
        shownAt = script::now();
    });
    if (c.missFirst) script::key('#', 100);
    EXPECT_FALSE(runDrill(drill));
    std::size_t position = c.missFirst ? 1 : 0;
    Place key = keyOf(std::uint8_t(line[position]));
    if (line[position] != ' ') {
        EXPECT_EQ(script::attrAt(key.x, key.y) == highlight, c.lit) << line;
    }
    EXPECT_EQ(blinkingCells() > 0, c.lit);
    // The start tone of the first key lasts 50 ms.
    EXPECT_EQ(script::now() - shownAt, c.waitedMs + (c.missFirst ? 150 : 0));
}

const GuidanceCase guidanceCases[] = {
    {"FadeConfidentKeyAfterItsOwnTimeAndAHalf", Guide::fade, 200, false, true, 300},
    {"FadeWeakKeyAtOnce", Guide::fade, 600, false, true, 0},
    {"FadeConfidentKeyAtOnceAfterAMiss", Guide::fade, 200, true, true, 0},
    {"AlwaysConfidentKeyAtOnce", Guide::always, 200, false, true, 0},
    {"NeverEvenAWeakKey", Guide::never, 600, false, false, 0},
    {"NeverEvenAfterAMiss", Guide::never, 600, true, false, 0},
};

INSTANTIATE_TEST_SUITE_P(Guides, DrillGuidance, ::testing::ValuesIn(guidanceCases),
                         [](const ::testing::TestParamInfo<GuidanceCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zu::coach
