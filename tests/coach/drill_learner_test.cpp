// A simulated learner drills sixty lines on the script device: a key model with its own speed for
// each key and two habits, confusing i for e now and then, and missing o often until it has
// practised. The letters in play grow (never past an inaccurate key), the focus follows the
// slowest key, the confusion gets its lines, and the history holds every line.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "coach/drill.h"
#include "history/practice_log.h"
#include "tests/coach/drill_words.h"
#include "tests/history/history_fixture.h"
#include "tests/practice/practice_screen.h"
#include "tests/support/script.h"

namespace zu::coach {
namespace {
using namespace practice_test;

constexpr int linesToDrill = 60;
constexpr int keyBackspace = 8, keyEsc = 27;

// How the learner types: each key's time, i typed for every 30th e, and ; typed for every 6th o
// of the first 30 lines.
class KeyModel {
public:
    static constexpr int confusionEvery = 30, missEvery = 6, missesUntilLine = 30;

    static std::uint32_t msFor(char c) {
        static const std::map<char, std::uint32_t> slow{{'r', 240}, {'n', 300}, {'h', 330}, {' ', 160}};
        auto found = slow.find(c);
        return found == slow.end() ? 200 : found->second;
    }
    // The key typed first where c is expected on line lineNumber: c itself, or the habit's key.
    char firstKeyFor(char c, int lineNumber) {
        if (c == 'e' && ++eCount % confusionEvery == 0) return 'i';
        if (c == 'o' && lineNumber <= missesUntilLine && ++oCount % missEvery == 0) return ';';
        return c;
    }

private:
    int eCount = 0, oCount = 0;
};

// What the learner met on one line, read off the screen before typing it.
struct SeenLine {
    std::string letters;
    char focus = 0;
    std::string plan;
    std::string text;
    // The learner's own count, from what they typed before this line: e's latest 200 presses
    // holding five i or more, and every letter's accuracy over its latest 50.
    bool confusedEnough = false;
    std::map<char, double> accuracy;
    std::set<char> typedBefore;
};

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

class SimulatedLearner {
public:
    // Looks at the first line when the drill first asks for a key.
    void start() {
        script::probe([this] { readAndType(); });
    }
    const std::vector<SeenLine>& seen() const { return lines; }

private:
    void readAndType() {
        SeenLine line;
        std::string status = script::text(2, 3, 78);
        std::size_t letters = status.find("Letters: ") + 9, focus = status.find(" Focus: ");
        line.letters = status.substr(letters, focus - letters);
        line.focus = status[focus + 8];
        line.plan = trimmed(script::text(2, 4, 78));
        line.text = trimmed(script::text(2, 8, 78));
        line.confusedEnough = std::count(eTyped.end() - long(std::min<std::size_t>(eTyped.size(), 200)), eTyped.end(), 'i') >= 5;
        for (const auto& [c, typed] : pressesOf) {
            std::size_t n = std::min<std::size_t>(typed.size(), 50);
            line.accuracy[c] = 100.0 * double(std::count(typed.end() - long(n), typed.end(), c)) / double(n);
        }
        line.typedBefore = timed;
        lines.push_back(line);
        int number = int(lines.size());
        for (std::size_t k = 0; k < line.text.size(); ++k) {
            char c = line.text[k];
            char first = model.firstKeyFor(c, number);
            script::key(std::uint8_t(first), KeyModel::msFor(c));
            note(c, first);
            // A wrong last key ends the line: there is nothing left to correct.
            if (first != c && k + 1 < line.text.size()) {
                script::key(keyBackspace, 150);
                script::key(std::uint8_t(c), KeyModel::msFor(c));
                note(c, c);
            }
            timed.insert(c);
        }
        if (number < linesToDrill)
            script::probe([this] { readAndType(); });
        else
            script::key(keyEsc, 500);
    }
    void note(char expected, char typed) {
        pressesOf[expected].push_back(typed);
        if (expected == 'e') eTyped.push_back(typed);
    }

    KeyModel model;
    std::vector<SeenLine> lines;
    std::map<char, std::vector<char>> pressesOf;
    std::vector<char> eTyped;
    std::set<char> timed;
};

std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

class DrillLearner : public PracticeScreen<history_test::HistoryFolder> {
protected:
    void drillSixtyLines() {
        history::History history = history::History::open(file());
        history::PracticeLog log(history, "test", history_test::march1st);
        DrillWords words(coach_test::drillWordList());
        random.seed(60);
        Drill drill(console, keyTable, random, history, &log, words, DrillSettings{});
        learner.start();
        drill.run();
        EXPECT_TRUE(script::queueEmpty());
    }

    SimulatedLearner learner;
};

TEST_F(DrillLearner, TheLettersInPlayGrowOnlyWhenEveryOneIsFastAndAccurate) {
    drillSixtyLines();
    const std::vector<SeenLine>& seen = learner.seen();
    ASSERT_EQ(seen.size(), std::size_t(linesToDrill));
    EXPECT_EQ(seen.front().letters, "teasir");
    for (std::size_t i = 1; i < seen.size(); ++i) {
        const std::string& before = seen[i - 1].letters;
        const std::string& now = seen[i].letters;
        ASSERT_TRUE(now == before || (now.size() == before.size() + 1 && now.starts_with(before))) << i;
        if (now == before) continue;
        // Every key of the model is faster than the target, so accuracy alone decides; the
        // learner's own count must agree that every letter in play was at 95 % after that line.
        const SeenLine& next = seen[i];
        for (char c : before) {
            ASSERT_TRUE(next.accuracy.count(c)) << "line " << i + 1 << " letter " << c;
            EXPECT_GE(next.accuracy.at(c), 95.0) << "line " << i + 1 << " letter " << c;
        }
    }
    // o missed often for thirty lines: no letter came in while it was in play and inaccurate.
    auto withO = std::find_if(seen.begin(), seen.end(), [](const SeenLine& l) { return l.letters.find('o') != std::string::npos; });
    ASSERT_NE(withO, seen.end());
    EXPECT_EQ(seen[KeyModel::missesUntilLine - 1].letters, withO->letters);
    EXPECT_GE(seen.back().letters.size(), withO->letters.size() + 3);
}

TEST_F(DrillLearner, TheFocusIsTheSlowestLetterInPlay) {
    drillSixtyLines();
    std::vector<char> focusses;
    for (std::size_t i = 0; i < learner.seen().size(); ++i) {
        const SeenLine& line = learner.seen()[i];
        bool allTimed = std::all_of(line.letters.begin(), line.letters.end(), [&](char c) { return line.typedBefore.count(c); });
        if (!allTimed) continue;
        char slowest = *std::max_element(line.letters.begin(), line.letters.end(),
                                         [](char a, char b) { return KeyModel::msFor(a) < KeyModel::msFor(b); });
        EXPECT_EQ(line.focus, slowest) << "line " << i + 1 << " letters " << line.letters;
        if (focusses.empty() || focusses.back() != line.focus) focusses.push_back(line.focus);
    }
    // The focus moved on as a slower letter came in, and ended on the slowest key of all.
    EXPECT_GE(focusses.size(), 2u);
    EXPECT_EQ(focusses.back(), 'h');
}

TEST_F(DrillLearner, ThePlantedConfusionGetsEveryThirdLine) {
    drillSixtyLines();
    int contrastLines = 0;
    for (std::size_t i = 0; i < learner.seen().size(); ++i) {
        const SeenLine& line = learner.seen()[i];
        bool due = line.confusedEnough && (i + 1) % 3 == 0;
        ASSERT_EQ(line.plan.starts_with("Side by side: e and i"), due) << "line " << i + 1 << ": " << line.plan;
        if (!due) continue;
        ++contrastLines;
        std::vector<std::string> words = wordsOf(line.text);
        for (std::size_t k = 0; k < words.size(); ++k)
            EXPECT_NE(words[k].find(k % 2 == 0 ? 'e' : 'i'), std::string::npos) << line.text;
    }
    EXPECT_GE(contrastLines, 5);
}

TEST_F(DrillLearner, TheHistoryHoldsEveryLine) {
    drillSixtyLines();
    std::vector<std::string> expected;
    for (const SeenLine& line : learner.seen()) expected.push_back("drill|" + line.text);
    EXPECT_EQ(rows("SELECT entry.mode, line.text FROM line JOIN entry ON entry.id = line.entry_id ORDER BY line.id"),
              expected);
    // The letters in play as the drill left them, for the next run.
    EXPECT_EQ(rows("SELECT value FROM drill_state WHERE name = 'letters in play'"),
              std::vector<std::string>{learner.seen().back().letters});
}

}  // namespace
}  // namespace zu::coach
