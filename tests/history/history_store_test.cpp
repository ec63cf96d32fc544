// The history file's rows for lines, passages and game words; the key tallies kept line by line
// against a rebuild from the presses; the figures the report reads; the drill's letters in play.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "history/history_store.h"
#include "history/key_statistics.h"
#include "history/statistics_report.h"
#include "tests/history/history_fixture.h"

namespace zu::history_test {
namespace {

// Records entries built from typed text through a History, then checks them from two sides: as raw
// rows over a separate connection, and through the history's own readers such as figures, keyStats
// and confusions. Tests of raw rows end the history's scope first, so what they read is what the
// file holds. The tallies are worked out a second and third time from the same presses, which
// catches the running update drifting from the full count. The last tests use a history that is
// off and one in memory, with no file at all.
class HistoryStoreTest : public HistoryFolder {};

TEST_F(HistoryStoreTest, LineGoesInAsOneEntryWithItsLineAndEveryPress) {
    {
        History history = History::open(file());
        ASSERT_TRUE(history.on());
        // "as df": s typed as d, rubbed out and typed again.
        history.record(entryOf(PracticeMode::letter, march1st + 5000, {typedLine("as df", "ad\bs df", {900, 150, 400, 180, 160, 170, 140})}));
        EXPECT_TRUE(history.notes().empty());
    }
    // The time is the sum of the gaps after the first: 150 + 400 + 180 + 160 + 170 + 140 = 1200.
    // Nothing is wrong in the end because s was put right, yet the 7 presses include the wrong d
    // and the Backspace.
    EXPECT_EQ(rows("SELECT started_at, day, mode, layout, characters, wrong, ms, words, presses FROM entry"),
              (std::vector<std::string>{"1709251205000|2024-03-01|letter|uk|5|0|1200|2|7"}));
    EXPECT_EQ(rows("SELECT entry_id, number, text, wrong, words, ms FROM line"), (std::vector<std::string>{"1|0|as df|0|2|1200"}));
    // The Backspace row holds position 2, where the cursor stood before it moved back, and no
    // expected key.
    EXPECT_EQ(rows("SELECT line_id, position, expected, typed, gap_ms FROM press ORDER BY id"),
              (std::vector<std::string>{"1|0|97|97|900", "1|1|115|100|150", "1|2|-|8|400", "1|1|115|115|180",
                                        "1|2|32|32|160", "1|3|100|100|170", "1|4|102|102|140"}));
}

TEST_F(HistoryStoreTest, PassageIsOneEntryWithItsLinesInOrder) {
    {
        History history = History::open(file());
        history.record(entryOf(PracticeMode::text, march1st, {typedLine("ab", "ab", {500, 100}), typedLine("cd", "cx", {300, 200})}));
    }
    // Each line leaves out its own first gap, so the entry's time is 100 + 200 ms.
    EXPECT_EQ(rows("SELECT mode, characters, wrong, ms, words, presses FROM entry"), (std::vector<std::string>{"text|4|1|300|2|4"}));
    EXPECT_EQ(rows("SELECT entry_id, number, text, wrong FROM line ORDER BY id"), (std::vector<std::string>{"1|0|ab|0", "1|1|cd|1"}));
    EXPECT_EQ(rows("SELECT line_id, expected, typed FROM press ORDER BY id"),
              (std::vector<std::string>{"1|97|97", "1|98|98", "2|99|99", "2|100|120"}));
}

TEST_F(HistoryStoreTest, GameWordsGoInWithTheirLockTimeAndWrongKeys) {
    {
        History history = History::open(file());
        // The second word was never locked on to, so its lock time is stored as NULL and shows as
        // "-" below.
        history.record(std::vector<GameWord>{{march1st + 1000, "cat", true, 820, 1}, {march1st + 4000, "dog", false, std::nullopt, 0}});
    }
    EXPECT_EQ(rows("SELECT at, day, word, shot, lock_ms, wrong_keys FROM game_word ORDER BY id"),
              (std::vector<std::string>{"1709251201000|2024-03-01|cat|1|820|1", "1709251204000|2024-03-01|dog|0|-|0"}));
}

// Random lines with misses, Backspaces and pauses, one entry each; the same seed every run.
std::vector<PracticeEntry> randomEntries(int count, std::uint32_t seed) {
    // The standard fixes this generator's numbers, and they are reduced with % rather than by a
    // distribution, whose results may differ between libraries.
    std::mt19937 random(seed);
    const std::string letters = "asdfjkl; eiru";
    std::vector<PracticeEntry> out;
    for (int n = 0; n < count; ++n) {
        std::string text, typed;
        std::vector<std::uint32_t> gaps;
        for (int i = 0; i < 12; ++i) text += letters[random() % letters.size()];
        for (char c : text) {
            // About one key in seven is preceded by a random one and a Backspace. Two gaps go in
            // with the two keys, since typedLine pairs gaps with keys by index. The random key may
            // happen to be the right one, and then it is no miss.
            if (random() % 7 == 0) {
                typed += letters[random() % letters.size()];
                typed += '\b';
                gaps.push_back(std::uint32_t(100 + random() % 300));
                gaps.push_back(std::uint32_t(100 + random() % 300));
            }
            // About one in nine is swapped for a random key and left standing, so lines also end
            // with wrong characters.
            typed += random() % 9 == 0 ? letters[random() % letters.size()] : c;
            // About one gap in twenty is a pause of seven seconds; the others run from 80 to 579
            // ms.
            gaps.push_back(random() % 20 == 0 ? 7000u : std::uint32_t(80 + random() % 500));
        }
        out.push_back(entryOf(PracticeMode::sentence, march1st + n * 60000, {typedLine(text, typed, gaps)}));
    }
    return out;
}

std::vector<std::string> tallyRows(Database& db) {
    std::vector<std::string> out;
    Statement query = db.prepare("SELECT code, presses, misses, smoothed_ms FROM key_tally ORDER BY code");
    while (query.step()) {
        char row[96];
        // Nine decimals make the times comparable as text; the format must match the one used for
        // the folded tallies below. The casts fit %lld whatever type the integers have.
        std::snprintf(row, sizeof row, "%lld %lld %lld %.9f", (long long)query.integer(0), (long long)query.integer(1),
                      (long long)query.integer(2), query.real(3));
        out.push_back(row);
    }
    return out;
}

TEST_F(HistoryStoreTest, TalliesKeptLineByLineEqualThoseRebuiltFromThePresses) {
    std::vector<PracticeEntry> entries = randomEntries(60, 7);
    {
        History history = History::open(file());
        for (const PracticeEntry& entry : entries) history.record(entry);
    }
    Database db = connect();
    // Read before the rebuild, which writes the same table over.
    std::vector<std::string> kept = tallyRows(db);
    rebuildKeyTallies(db);
    EXPECT_EQ(tallyRows(db), kept);

    std::map<int, KeyTally> folded;
    // Folded in the order of recording, because the smoothed time depends on it: 700 then 300
    // gives 660, but 300 then 700 gives 340. The map is sorted by code, as the query is.
    for (const PracticeEntry& entry : entries) foldLine(folded, entry.lines[0].strokes);
    std::vector<std::string> expected;
    for (const auto& [code, tally] : folded) {
        char row[96];
        // A key without a time yet prints as 0.
        std::snprintf(row, sizeof row, "%d %u %u %.9f", code, tally.presses, tally.misses, tally.smoothedMs.value_or(0));
        expected.push_back(row);
    }
    EXPECT_EQ(kept, expected);
}

TEST_F(HistoryStoreTest, KeyStatsTakeAccuracyFromTheLatestFiftyPresses) {
    History history = History::open(file());
    // Sixty presses of f: the first ten (the oldest) are misses.
    std::string text(60, 'f'), typed = std::string(10, 'g') + std::string(50, 'f');
    history.record(entryOf(PracticeMode::letter, march1st, {typedLine(text, typed, std::vector<std::uint32_t>(60, 250))}));
    std::optional<KeyStats> f = history.keyStats('f');
    ASSERT_TRUE(f);
    // The tally counts all sixty presses with their ten misses; only the accuracy below is limited
    // to the latest fifty, which were all right.
    EXPECT_EQ(f->tally.presses, 60u);
    EXPECT_EQ(f->tally.misses, 10u);
    EXPECT_DOUBLE_EQ(*f->tally.smoothedMs, 250.0);
    EXPECT_DOUBLE_EQ(f->accuracy, 100.0);
    // 60000 / 175 is about 342.9 ms; divided by the smoothed 250 ms it gives about 1.37.
    EXPECT_NEAR(f->confidenceAt(), 60000.0 / 175 / 250, 1e-12);
    EXPECT_FALSE(history.keyStats('q'));
}

TEST_F(HistoryStoreTest, ConfusionsCountTheLatestTwoHundredPressesOfEachKey) {
    History history = History::open(file());
    // e typed as r six times long ago, then 200 right presses of e, then r for e twice and w once.
    history.record(entryOf(PracticeMode::letter, march1st, {typedLine(std::string(6, 'e'), "rrrrrr", {})}));
    history.record(entryOf(PracticeMode::letter, march1st + 1, {typedLine(std::string(200, 'e'), std::string(200, 'e'), {})}));
    history.record(entryOf(PracticeMode::letter, march1st + 2, {typedLine("eee", "rwr", {})}));
    history.record(entryOf(PracticeMode::letter, march1st + 3, {typedLine("ii", "oo", {})}));
    // The latest 200 of the 209 presses of e are the last three and 197 right ones, so the six old
    // misses drop out and r counts 2, not 8. The window is each key's own: the presses of i push
    // none of e's out.
    EXPECT_EQ(history.confusions(), (std::vector<Confusion>{{'e', 'r', 2}, {'i', 'o', 2}, {'e', 'w', 1}}));
    EXPECT_EQ(history.confusions(2), (std::vector<Confusion>{{'e', 'r', 2}, {'i', 'o', 2}}));
}

TEST_F(HistoryStoreTest, FiguresSumTotalsAndTheLatestThirtyDaysOfPractice) {
    History history = History::open(file());
    // 31 days of practice, a day off after every third; each day one 10-character line typed in
    // 2 s with one wrong key, and the last day a second line of 10 in 4 s, all right.
    std::int64_t day = march1st;
    std::vector<std::string> dates;
    // The comma makes ++n run first, so the step is chosen by the next n: one day, one day, then
    // two. After the last round n is 31, the step is one day, and day stands exactly one day past
    // the last day of practice.
    for (int n = 0; n < 31; ++n, day += (n % 3 == 0 ? 2 : 1) * dayMs) {
        PracticeEntry entry = entryOf(PracticeMode::sentence, day + 3600000, {typedLine("abcdefghij", "abcdefghix", {})});
        // Set by hand, as the default gaps of 200 ms would give 1800.
        entry.ms = 2000;
        history.record(entry);
        dates.push_back(localDay(day));
    }
    // Taking a day off again leads back to the last day of the loop, an hour after its first line.
    PracticeEntry last = entryOf(PracticeMode::course, day - dayMs + 7200000, {typedLine("abcdefghij", "abcdefghij", {})});
    last.ms = 4000;
    history.record(last);

    Figures figures = history.figures();
    EXPECT_EQ(figures.totals, (Totals{32, 320, 31 * 2000 + 4000}));
    ASSERT_EQ(figures.days.size(), 30u);
    // Of 31 days the oldest is left out, so the second leads.
    EXPECT_EQ(figures.days.front().date, dates[1]);
    // Both lines of the last day are summed: 20 characters, one wrong, 2000 + 4000 ms. That makes
    // 200 keys a minute and 19 of 20 right.
    EXPECT_EQ(figures.days.back(), (DayFigures{dates[30], 20, 1, 6000}));
    EXPECT_DOUBLE_EQ(figures.days.back().keysPerMinute(), 200.0);
    EXPECT_DOUBLE_EQ(figures.days.back().accuracy(), 95.0);
    EXPECT_DOUBLE_EQ(figures.days.front().keysPerMinute(), 300.0);
    EXPECT_DOUBLE_EQ(figures.days.front().accuracy(), 90.0);
    EXPECT_EQ(figures.keys.size(), 10u);
    // All 31 misses count, the one on the oldest day too: j has only 32 presses, and confusions
    // are not cut at thirty days.
    EXPECT_EQ(figures.confusions, (std::vector<Confusion>{{'j', 'x', 31}}));
}

TEST_F(HistoryStoreTest, LettersInPlayLastFromOneRunToTheNext) {
    {
        History history = History::open(file());
        EXPECT_EQ(history.lettersInPlay(), std::nullopt);
        history.setLettersInPlay("enitrl");
        history.setLettersInPlay("enitrls");
        EXPECT_EQ(history.lettersInPlay(), "enitrls");
    }
    // A second History on the same path can know the letters only from the file.
    History again = History::open(file());
    EXPECT_EQ(again.lettersInPlay(), "enitrls");
}

// A file edited by hand or by another program: codes outside the code page, negative and huge
// counts, a day with escape bytes. The report shows what it can and never passes the bytes on.
TEST_F(HistoryStoreTest, StrangeRowsOfAFileOfOursReportSafely) {
    { History history = History::open(file()); }
    // The block above has created the tables, so these rows go straight in past the history's own
    // checks. The escape byte is made by SQL's char(27).
    connect().exec(
        "INSERT INTO key_tally VALUES (-5, 3, 1, 200.0), (0, 2, 0, 1e308), (999, 1, 1, NULL), (97, -7, 9999999999, -1.0);"
        "INSERT INTO entry VALUES (1, 0, char(27) || '[31m20', 'text', 'uk', 5, 9, 0, 1, 1);"
        "INSERT INTO line VALUES (1, 1, 0, X'00ff', 0, 0, 0);"
        "INSERT INTO press VALUES (1, 1, 0, 97, 300, 99999999999), (2, 1, 1, -3, 97, -5);");
    History history = History::open(file());
    Figures figures = history.figures();
    // Asked after the figures were read: odd values alone must not turn the history off.
    ASSERT_TRUE(history.on());
    std::ostringstream text, json;
    writeReport(text, figures, {}, ReportStyle{true, false});
    writeJson(json, figures);
    EXPECT_EQ(text.str().find('\x1b'), std::string::npos);
    EXPECT_EQ(json.str().find('\x1b'), std::string::npos);
    nlohmann::json parsed = nlohmann::json::parse(json.str());
    // The escape byte, the bracket and the m each become a question mark, while the digits 31 and
    // 20 stay.
    EXPECT_EQ(parsed["days"][0]["date"], "??31?20");
    // Of the four tallies only code 97 is shown; -5, 0 and 999 are left out.
    EXPECT_EQ(parsed["keys"].size(), 1u);
    EXPECT_TRUE(parsed["keys"].contains("a"));
}

TEST(HistoryOff, RecordsNothingAndReadsEmpty) {
    // A History made without open or inMemory is off: it accepts each call, keeps nothing and
    // leaves no note.
    History off;
    off.record(entryOf(PracticeMode::course, march1st, {typedLine("ab", "ab", {})}));
    off.setLettersInPlay("abc");
    EXPECT_FALSE(off.on());
    EXPECT_EQ(off.lettersInPlay(), std::nullopt);
    EXPECT_TRUE(off.keyStats().empty());
    EXPECT_EQ(off.figures().totals, Totals{});
    EXPECT_TRUE(off.notes().empty());
}

TEST(HistoryInMemory, KeepsFiguresForTheRun) {
    History memory = History::inMemory();
    memory.record(entryOf(PracticeMode::drill, march1st, {typedLine("ab", "ab", {300, 200})}));
    ASSERT_TRUE(memory.on());
    // One line, two presses and 200 ms, the first gap of 300 being left out as in a file.
    EXPECT_EQ(memory.figures().totals, (Totals{1, 2, 200}));
    EXPECT_EQ(memory.keyStats().size(), 2u);
}

}  // namespace
}  // namespace zu::history_test
