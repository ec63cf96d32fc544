// A learner's session on the script device with the history on: three sentence lines and one text
// passage, typed with known keys at known virtual times, give exactly these rows; the report of
// that history reads as the golden file, and its JSON holds the same figures.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "history/history.h"
#include "history/practice_log.h"
#include "history/statistics_report.h"
#include "practice/sentence_practice.h"
#include "practice/text_practice.h"
#include "tests/history/history_fixture.h"
#include "tests/practice/practice_screen.h"

namespace zu::history_test {
namespace {

using practice_test::PracticeScreen;

constexpr int esc = 27, enter = 13, backspace = 8;

// A seed whose first three draws pick lines 0, 1 and 2 of a table of three.
std::uint32_t seedPickingInOrder() {
    Random random;
    for (std::uint32_t seed = 1;; ++seed) {
        random.seed(seed);
        if (random.below(3) == 0 && random.below(3) == 1 && random.below(3) == 2) return seed;
    }
}

class HistoryScenario : public PracticeScreen<HistoryFolder> {
protected:
    // Both modes run one after the other on the keys queued before: the sentences end with Esc on
    // a fourth line, the passage with its figures and a key.
    void practise() {
        History history = History::open(file());
        PracticeLog log(history, "uk", march1st);
        std::istringstream sentencesFile("ab cd\nef\nhi j\n"), passageFile("kl m\nno\n");
        random.seed(seedPickingInOrder());
        SentencePractice sentences(console, keyTable, random, sentencesFile, &log);
        TextPractice passage(console, random, passageFile, &log);
        sentences.loadLines();
        sentences.run();
        passage.run();
        history.close();
        ASSERT_TRUE(history.notes().empty());
        ASSERT_TRUE(script::queueEmpty());
    }

    static void queueTheSession() {
        // Line 1 at 0 ms: a, then x for b rubbed out and b typed, then " cd"; a key for the figures.
        script::key('a', 1000);
        script::key('x', 200);
        script::key(backspace, 300);
        script::key('b', 150);
        script::key(' ', 200);
        script::key('c', 250);
        script::key('d', 180);
        script::key('x', 500);
        // Line 2 at 2780 ms: e, then g for f.
        script::key('e', 400);
        script::key('g', 300);
        script::key('x', 600);
        // Line 3 at 4080 ms: a pause of six seconds before h, then "i j".
        script::key('h', 6000);
        script::keys("i j", 100);
        script::key('x', 500);
        // A fourth line left with Esc at once.
        script::key(esc, 100);
        // The passage: two lines asked for; "kl x" for "kl m", a key, then n and Enter.
        script::key('2', 300);
        script::key(enter, 200);
        script::key('k', 800);
        script::keys("l x", 200);
        script::key('x', 300);
        script::key('n', 500);
        script::key(enter, 250);
        script::key('x', 400);
    }

    static std::string golden(const char* name) {
        std::ifstream in(std::string(ZU_SOURCE_DIR) + "/tests/history/golden/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(HistoryScenario, EveryLineAndPressIsKeptAsTyped) {
    queueTheSession();
    practise();
    // The watch runs from just after the first key's 50 ms tone to the last key; a passage's
    // from its first key to its end, the key between its lines included.
    EXPECT_EQ(rows("SELECT id, started_at - 1709251200000, day, mode, layout, characters, wrong, ms, words, presses "
                   "FROM entry ORDER BY id"),
              (std::vector<std::string>{"1|0|2024-03-01|sentence|uk|5|0|1230|2|7",
                                        "2|2780|2024-03-01|sentence|uk|2|1|250|1|2",
                                        "3|4080|2024-03-01|sentence|uk|4|0|250|2|4",
                                        "4|11480|2024-03-01|text|uk|6|2|1600|3|5"}));
    EXPECT_EQ(rows("SELECT id, entry_id, number, text, wrong, words, ms FROM line ORDER BY id"),
              (std::vector<std::string>{"1|1|0|ab cd|0|2|1280", "2|2|0|ef|1|1|300", "3|3|0|hi j|0|2|300",
                                        "4|4|0|kl m|1|2|600", "5|4|1|no|1|1|0"}));
    EXPECT_EQ(rows("SELECT line_id, position, expected, typed, gap_ms FROM press ORDER BY id"),
              (std::vector<std::string>{
                  "1|0|97|97|1000", "1|1|98|120|200", "1|2|-|8|300", "1|1|98|98|150", "1|2|32|32|200",
                  "1|3|99|99|250", "1|4|100|100|180",
                  "2|0|101|101|400", "2|1|102|103|300",
                  "3|0|104|104|6000", "3|1|105|105|100", "3|2|32|32|100", "3|3|106|106|100",
                  "4|0|107|107|800", "4|1|108|108|200", "4|2|32|32|200", "4|3|109|120|200",
                  "5|0|110|110|500"}));
}

TEST_F(HistoryScenario, ReportOfThatHistoryReadsAsTheGoldenFile) {
    queueTheSession();
    practise();
    History history = History::open(file());
    std::ostringstream out;
    writeReport(out, history.figures(), reportKeysFrom(keyTable), ReportStyle{false, false});
    EXPECT_EQ(out.str(), golden("scenario_report.txt"));
}

TEST_F(HistoryScenario, JsonOfThatHistoryHoldsItsFigures) {
    queueTheSession();
    practise();
    History history = History::open(file());
    std::ostringstream out;
    writeJson(out, history.figures());
    nlohmann::json json = nlohmann::json::parse(out.str());

    EXPECT_EQ(json["totals"], nlohmann::json::parse(R"({"lines": 5, "presses": 18, "seconds": 3.33})"));
    // 17 characters in 3330 ms with 3 wrong.
    EXPECT_EQ(json["days"], nlohmann::json::parse(
                                R"([{"date": "2024-03-01", "keys_per_minute": 306.3, "accuracy": 82.4}])"));
    EXPECT_EQ(json["keys"].size(), 14u);
    // The space: 200 in line 1, then 100 in line 3 and 200 in the passage: 190, then 191.
    EXPECT_EQ(json["keys"][" "], nlohmann::json::parse(
                                     R"({"presses": 3, "misses": 0, "ms": 191.0, "confidence": 1.795, "accuracy": 100.0})"));
    EXPECT_EQ(json["keys"]["b"], nlohmann::json::parse(
                                     R"({"presses": 2, "misses": 1, "ms": 150.0, "confidence": 2.286, "accuracy": 50.0})"));
    // The pause before h is left out, so h has no time yet.
    EXPECT_EQ(json["keys"]["h"], nlohmann::json::parse(
                                     R"({"presses": 1, "misses": 0, "ms": null, "confidence": 0.0, "accuracy": 100.0})"));
    EXPECT_EQ(json["keys"]["m"]["misses"], 1);
    EXPECT_EQ(json["confusions"], nlohmann::json::parse(R"([{"expected": "b", "typed": "x", "count": 1},
                                                            {"expected": "f", "typed": "g", "count": 1},
                                                            {"expected": "m", "typed": "x", "count": 1}])"));
}

}  // namespace
}  // namespace zu::history_test
