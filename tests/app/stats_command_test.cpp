// zu --stats without a terminal: no history file yet (and none made), a history to report, one
// the report may not read, and the history switched off.
#include "app/stats_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "history/history.h"
#include "history/schema.h"
#include "history/sqlite_db.h"
#include "tests/history/history_fixture.h"

namespace zu {
namespace {

using history_test::HistoryFolder;

class StatsCommandTest : public HistoryFolder {
protected:
    // Report and complaints go to separate streams, so each test can check that the text landed on
    // the right one and, where it matters, that the other stayed empty.
    int run(const StatsRequest& request) {
        return showStatistics(request, keys, history::ReportStyle{}, out, errors);
    }
    KeyTable keys;
    std::ostringstream out, errors;
};

// A missing history counts as success, status 0, and asking for the report must not create the
// file as a side effect.
TEST_F(StatsCommandTest, NoHistoryYetReportsNothingAndMakesNoFile) {
    EXPECT_EQ(run({file()}), 0);
    EXPECT_EQ(out.str(), "zu practice history\n\nNothing recorded yet: every line you type in zu's practice shows up here.\n");
    EXPECT_EQ(errors.str(), "");
    EXPECT_FALSE(std::filesystem::exists(file()));
}

// The inner scope closes the history before the report opens the same file. Of the two presses,
// timed 500 and 300 ms, the totals count both but only the second one's time: 0.300 seconds.
TEST_F(StatsCommandTest, HistoryReportedAsJsonToo) {
    {
        history::History kept = history::History::open(file());
        kept.record(history_test::entryOf(history::PracticeMode::course, history_test::march1st,
                                          {history_test::typedLine("jj", "jj", {500, 300})}));
    }
    EXPECT_EQ(run({file(), true}), 0);
    EXPECT_NE(out.str().find("\"totals\": {\"lines\": 1, \"presses\": 2, \"seconds\": 0.300}"), std::string::npos) << out.str();
    EXPECT_EQ(errors.str(), "");
}

// One above the latest known schema version is enough to be refused. Nothing may reach the report
// stream, and the reason goes to the error stream.
TEST_F(StatsCommandTest, HistoryOfANewerZuIsNotReadAndSaysWhy) {
    {
        history::Database db(file(), history::Database::Access::readWriteCreate, 0);
        db.exec(("PRAGMA user_version = " + std::to_string(history::latestSchemaVersion() + 1)).c_str());
    }
    EXPECT_EQ(run({file()}), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(errors.str().find("newer zu"), std::string::npos) << errors.str();
}

// With badbit set beforehand, every write to the report stream fails. There is no history file
// here, a case that otherwise ends with status 0, so the 1 comes from the failed write alone.
TEST_F(StatsCommandTest, ReportThatCannotBeWrittenEndsWithStatus1) {
    out.setstate(std::ios::badbit);
    EXPECT_EQ(run({file()}), 1);
    EXPECT_EQ(errors.str(), "zu: write error: the report could not be written\n");
}

// Unlike a history file that does not exist yet, this ends with status 1 and explains itself on
// the error stream.
TEST_F(StatsCommandTest, HistorySwitchedOffHasNothingToReport) {
    EXPECT_EQ(run({""}), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(errors.str(), "zu: the history is off (--no-history), so there is nothing to report\n");
}

}  // namespace
}  // namespace zu
