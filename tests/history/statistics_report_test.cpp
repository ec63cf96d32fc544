// The report's pieces on figures made by hand: the day charts row by row, the keyboard from a
// small template with each symbol's mark and colour, the order of the weakest keys, and the JSON
// read back by a parser.
#include "history/statistics_report.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "history/report_chart.h"
#include "history/report_keyboard.h"

namespace zu::history {
namespace {

// Each writer under test sends its output to a string stream, which is compared as text or, for
// JSON, parsed first so that spacing does not matter. The keyboard tests go further back: template
// text is read into a KeyTable, turned into report keys, and drawn together with the typing
// figures. Text is split into lines so that a test can check a single row by its index.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The first flag turns on block and line-drawing characters, the second the colour escapes.
const ReportStyle ascii{false, false};

// 100 keys a minute all right, 150 with a tenth wrong, 40 with one in twenty wrong.
const std::vector<DayFigures> threeDays{
    {"2024-03-01", 100, 0, 60000}, {"2024-03-02", 300, 30, 120000}, {"2024-03-03", 40, 2, 60000}};

// The speed chart has eight rows of 150 / 8 = 18.75 each: 100 fills five, 150 all eight, and 40
// two. The accuracy chart has four rows of five points from 80 up, so 100%, 90% and 95% fill four,
// two and three.
TEST(DayCharts, BarsScaleToARoundFigureAboveTheBestDayAndAccuracyFromEightyPercent) {
    std::ostringstream out;
    writeDayCharts(out, threeDays, ascii);
    EXPECT_EQ(linesOf(out.str()), (std::vector<std::string>{
                                      "Keys per minute, each day of practice (the latest 30)",
                                      "    150 |   #",
                                      "        |   #",
                                      "        |   #",
                                      "        | # #",
                                      "     75 | # #",
                                      "        | # #",
                                      "        | # # #",
                                      "        | # # #",
                                      "      0 +------",
                                      "         2024-03-01 to 2024-03-03, 3 days of practice",
                                      "",
                                      "Accuracy, each day of practice",
                                      "   100% | #",
                                      "        | #   #",
                                      "        | # # #",
                                      "        | # # #",
                                      "    80% +------",
                                      "         2024-03-01 to 2024-03-03, 3 days of practice",
                                      "",
                                      "Latest day, 2024-03-03: 40 keys per minute, 95.0% accuracy",
                                  }));
}

TEST(DayCharts, BlockCharactersGrowInEighthsOfARow) {
    std::ostringstream out;
    // 100 of 150 is 42.7 eighths of 8 rows: five full rows and a top of three eighths.
    writeDayCharts(out, {threeDays[0], threeDays[1]}, ReportStyle{true, false});
    std::vector<std::string> lines = linesOf(out.str());
    // The 42.7 eighths round to 43: 40 fill the five rows from index 4 down, and the 3 left over
    // make this block.
    EXPECT_EQ(lines[3], "        \u2502 \u2583 \u2588");
    EXPECT_EQ(lines[4], "        \u2502 \u2588 \u2588");
    EXPECT_EQ(lines[9], "      0 \u253c\u2500\u2500\u2500\u2500");
}

TEST(DayCharts, LowDaysLowerTheAccuracyScaleAndEveryDayShows) {
    std::ostringstream out;
    // A day of 55% lowers the scale to 50%; a day of 1 key a minute still gets a mark.
    writeDayCharts(out, {{"2024-03-01", 100, 45, 60000}, {"2024-03-02", 1, 0, 60000}}, ascii);
    std::vector<std::string> lines = linesOf(out.str());
    // The second chart's title is at index 12 and its four rows at 13 to 16, so 17 is its base
    // line. Index 8 below is the bottom row of the first chart, where even the shortest bar has to
    // appear.
    EXPECT_EQ(lines[17], "    50% +----");
    EXPECT_EQ(lines[8], "        | #");
}

// One row of two keys (1 ! and Q), one of one key (A) shifted by two columns.
const char* smallTemplate = "0 2 0 0\n2 49 33 14 113 81 4\n 7 7 10 15\n1 97 65 4\n 10 15\n0\n0\n2 3 4 5 6 10 11 12 13 14\n";

// Goes through KeyTable::read as a real template would. A row opens with its number of keys, and
// each key with its two symbol codes: 49 33 is 1 and !, 113 81 is q and Q.
std::vector<ReportKey> smallKeyboard() {
    KeyTable table;
    std::istringstream in(smallTemplate);
    table.read(in);
    return reportKeysFrom(table);
}

// Presses, misses and accuracy are the same for every key made here, so only the time, and the
// code on a tie, sets two of them apart.
KeyStats timed(int code, double ms) { return KeyStats{code, KeyTally{10, 1, ms}, 90.0}; }

// 1 fast, ! untyped, q slow, only the capital A typed (half speed), space fast.
const std::vector<KeyStats> someKeys{timed(' ', 100), timed('1', 200), timed('A', 500), timed('q', 1000)};

TEST(ReportKeyboard, ShowsTheTemplateWithAMarkUnderEverySymbol) {
    std::ostringstream out;
    // The default target allows about 343 ms a key. 1 and space are faster and get #, A at 500 ms
    // has confidence 0.69 and gets +, q at 1000 ms has 0.34 and gets -, and the untyped ! gets a
    // dot. A letter key shows its capital alone, with one mark for both cases.
    writeKeyboard(out, smallKeyboard(), someKeys, ascii, defaultTargetKeysPerMinute);
    EXPECT_EQ(linesOf(out.str()), (std::vector<std::string>{
                                      "  1!   Q",
                                      "  #.   -",
                                      "    A",
                                      "    +",
                                      std::string(27, ' ') + "space",
                                      std::string(29, ' ') + "#",
                                  }));
}

TEST(ReportKeyboard, ColoursEachSymbolByItsBandOnATerminal) {
    std::ostringstream out;
    writeKeyboard(out, smallKeyboard(), someKeys, ReportStyle{false, true}, defaultTargetKeysPerMinute);
    std::vector<std::string> lines = linesOf(out.str());
    // Bright green, grey and red stand for confident, untimed and weak, and yellow below for
    // nearly. Each symbol ends with a reset, so no colour runs into the spaces after it.
    EXPECT_EQ(lines[0], "  \x1b[92m1\x1b[0m\x1b[90m!\x1b[0m   \x1b[91mQ\x1b[0m");
    EXPECT_EQ(lines[2], "    \x1b[93mA\x1b[0m");
}

TEST(ReportKeyboard, AnAccentedLetterOnAKeyOfItsOwnShowsAsItsCapital) {
    KeyTable table;
    // One row: u with its capital, then u umlaut (129) with its capital (154).
    std::istringstream in("0 0 0 0\n2 117 85 6 129 154 9\n 10 15 10 15\n0\n0\n0\n2 3 4 5 6 10 11 12 13 14\n");
    table.read(in);
    std::ostringstream out;
    writeKeyboard(out, reportKeysFrom(table), {}, ReportStyle{true, false}, defaultTargetKeysPerMinute);
    // The codes 129 and 154 are single bytes of the old PC character set, while the report is
    // written in UTF-8, so the capital has to be translated.
    EXPECT_EQ(linesOf(out.str())[0], "  U    \u00dc");
}

TEST(ReportKeyboard, KeysATemplatePutsOutsideTheLinesAreLeftOut) {
    KeyTable table;
    // keyCount counts symbols, two to a key, so these four entries are two keys. One row's indent
    // puts its key left of the line's start, the other's far past its end.
    table.keyCount = 4;
    table.rowIndent[1] = -30;
    table.rowIndent[2] = 200;
    table.entries[0] = {1, 1, 0, 'a'};
    table.entries[1] = {1, 1, 0, 'A'};
    table.entries[2] = {2, 1, 0, 'b'};
    table.entries[3] = {2, 1, 0, 'B'};
    EXPECT_TRUE(reportKeysFrom(table).empty());
}

TEST(WeakestKeys, LowestConfidenceFirstThenLowestAccuracyThenCode) {
    std::vector<KeyStats> keys{timed('a', 300), timed('b', 600), KeyStats{'c', KeyTally{5, 5, std::nullopt}, 0},
                               KeyStats{'d', KeyTally{4, 0, 600}, 100}, timed('e', 600)};
    std::string order;
    for (const KeyStats& key : weakestKeys(keys, defaultTargetKeysPerMinute)) order += char(key.code);
    // c has no time and so confidence 0. b, d and e tie at 600 ms; b and e have 90% against d's
    // 100, and b has the lower code. a at 300 ms is the fastest and comes last.
    EXPECT_EQ(order, "cbeda");
}

TEST(ReportText, AnEmptyHistorySaysSo) {
    std::ostringstream out;
    // The whole output is compared, so no empty chart or keyboard may follow the message.
    writeReport(out, Figures{}, {}, ascii);
    EXPECT_EQ(out.str(), "zu practice history\n\nNothing recorded yet: every line you type in zu's practice shows up here.\n");
}

TEST(ReportJson, HoldsTheDocumentedShapeWithEveryKeyAsItsCharacter) {
    Figures figures;
    figures.totals = {2, 30, 12345};
    figures.days = {{"2024-03-01", 100, 5, 60000}};
    // Seven keys go in and five come out: codes 0 and 300 stand for no character and are left out.
    // The quote and backslash would break the JSON if they were not escaped, and 156 must come out
    // as the pound sign.
    figures.keys = {timed(' ', 171.4), timed('"', 300), timed('\\', 300), timed(156, 400), timed(0, 300), timed(300, 300),
                    KeyStats{'z', KeyTally{3, 3, std::nullopt}, 0}};
    for (int i = 0; i < 11; ++i) figures.confusions.push_back(Confusion{'a' + i, 'b' + i, std::uint32_t(20 - i)});
    // This pair has the highest count, but its typed code 0 has no character. It must be skipped
    // before the list is cut to ten, so the ten kept are the counts 20 down to 11.
    figures.confusions.insert(figures.confusions.begin(), Confusion{'a', 0, 99});
    std::ostringstream out;
    writeJson(out, figures);

    nlohmann::json json = nlohmann::json::parse(out.str());
    EXPECT_EQ(json["version"], 1);
    EXPECT_EQ(json["totals"], nlohmann::json::parse(R"({"lines": 2, "presses": 30, "seconds": 12.345})"));
    EXPECT_EQ(json["days"], nlohmann::json::parse(R"([{"date": "2024-03-01", "keys_per_minute": 100.0, "accuracy": 95.0}])"));
    EXPECT_EQ(json["keys"].size(), 5u);
    // 342.857 / 171.4 is 2.0003, so the 2.0 here also shows that confidence is rounded.
    EXPECT_EQ(json["keys"][" "], nlohmann::json::parse(R"({"presses": 10, "misses": 1, "ms": 171.4, "confidence": 2.0, "accuracy": 90.0})"));
    EXPECT_TRUE(json["keys"].contains("\""));
    EXPECT_TRUE(json["keys"].contains("\\"));
    EXPECT_TRUE(json["keys"].contains("\u00a3"));
    EXPECT_TRUE(json["keys"]["z"]["ms"].is_null());
    EXPECT_EQ(json["keys"]["z"]["confidence"], 0.0);
    ASSERT_EQ(json["confusions"].size(), 10u);
    EXPECT_EQ(json["confusions"][0], nlohmann::json::parse(R"({"expected": "a", "typed": "b", "count": 20})"));
    EXPECT_EQ(json["confusions"][9]["count"], 11);
}

TEST(ReportJson, AnEmptyHistoryIsStillTheWholeShape) {
    std::ostringstream out;
    writeJson(out, Figures{});
    // Empty lists and objects are written out, not omitted, so a reader can use each member
    // without checking that it exists.
    EXPECT_EQ(nlohmann::json::parse(out.str()),
              nlohmann::json::parse(R"({"version": 1, "totals": {"lines": 0, "presses": 0, "seconds": 0.0},
                                        "days": [], "keys": {}, "confusions": []})"));
}

}  // namespace
}  // namespace zu::history
