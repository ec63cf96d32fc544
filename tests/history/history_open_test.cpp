// What the history makes of the file at its path: none, ours, a newer zu's, not a history at all;
// the migration from the first schema; and the faults met while practising — a locked file, a
// full disk, a folder that may not be written. Practice never notices: the history goes off with
// one note, or waits.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "history/history_store.h"
#include "history/migrate.h"
#include "history/schema.h"
#include "tests/history/history_fixture.h"
#include "tests/support/bad_files.h"

namespace zu::history_test {
namespace {

// Writes a file of a known kind at the history's path, lets a History open it and take a line,
// then looks at the file itself with raw bytes or a second connection. The table of FileCase
// drives one parameterised test for what is found at opening; the migration tests start from a
// file filled at version 1; the fault tests stage a lock, a size limit and a read-only folder
// while lines are recorded. Order matters throughout: the file is made and its connection closed
// before the history opens, and the history is closed before the file is judged.
PracticeEntry someLine(std::int64_t at = march1st) {
    return entryOf(PracticeMode::sentence, at, {typedLine("fj fj", "fj fk", {400, 200, 210, 190, 220})});
}

// A history of ours with a few hundred lines, closed again, so its pages are all in the file.
void makeHistory(const std::string& path, int lines) {
    History history = History::open(path);
    // Start times one millisecond apart tell the entries apart. With lines at 0 nothing is
    // recorded, and what remains is a file with the schema and no entries.
    for (int i = 0; i < lines; ++i) history.record(someLine(march1st + i));
}

void makeForeignDatabase(const std::string& path) {
    // No user_version is set, so it stays at SQLite's default of 0, as in an empty database; only
    // the contacts table shows that the file belongs to something else.
    Database db(path, Database::Access::readWriteCreate, 0);
    db.exec("CREATE TABLE contacts (name TEXT, phone TEXT); INSERT INTO contacts VALUES ('Ann', '123')");
}

void setVersion(const std::string& path, int version) {
    Database db(path, Database::Access::readWrite, 0);
    db.exec(("PRAGMA user_version = " + std::to_string(version)).c_str());
}

// Overwrites a share of the file from a place on: its header stays, its pages do not hold together.
void damagePages(const std::string& path, double from, double share) {
    std::string bytes = fileBytes(path);
    std::string noise = testing::randomBytes(std::size_t(double(bytes.size()) * share), 11);
    // As many bytes go out as come in, so the length stays the same. For a file of 100000 bytes,
    // from 0.25 and share 0.5 overwrite bytes 25000 to 74999. The place must lie beyond the
    // header, and from plus share must not pass 1, or the file would grow.
    bytes.replace(std::size_t(double(bytes.size()) * from), noise.size(), noise);
    testing::writeFile(path, bytes);
}

// fresh: a history of ours, with the line written; movedAside: the file set aside at the start
// and a new history begun; damageMet: the history off once the damage showed, the file set aside
// at the end for the next run to begin anew.
enum class Outcome { fresh, movedAside, damageMet, offUntouched, off };

// One row of the table below. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct FileCase {
    const char* name;
    // Puts the file at the path it is given; empty when nothing is to be there.
    std::function<void(const std::string&)> make;
    Outcome outcome;
    const char* note;  // part of the one note expected, or "" for none
    // Entries expected in the file at the path, the test's own line included: three made
    // beforehand give 4. Read only for fresh and movedAside.
    int entriesAfter = 1;
};

// HistoryFolder is already a ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class HistoryFileTest : public HistoryFolder, public ::testing::WithParamInterface<FileCase> {};

TEST_P(HistoryFileTest, OpensAsTheFileAllows) {
    const FileCase& c = GetParam();
    if (c.make) c.make(file());
    // Taken before the history touches the file, to compare with later. A missing file or a folder
    // has no bytes to read and gives an empty string, which their outcomes never look at.
    std::string before = std::filesystem::is_regular_file(file()) ? fileBytes(file()) : "";
    {
        History history = History::open(file());
        history.record(someLine());
        // Asked after the line and before close, so damage that shows only once the history is in
        // use has had its chance to turn it off.
        EXPECT_EQ(history.on(), c.outcome == Outcome::fresh || c.outcome == Outcome::movedAside);
        history.close();
        // An empty literal starts with its terminating zero, so this is false for the cases that
        // expect no note.
        if (*c.note) {
            // An assertion rather than an expectation, because the next lines index the first
            // note.
            ASSERT_EQ(history.notes().size(), 1u);
            EXPECT_NE(history.notes()[0].find(c.note), std::string::npos) << history.notes()[0];
            EXPECT_NE(history.notes()[0].find(file()), std::string::npos) << history.notes()[0];
        } else {
            EXPECT_TRUE(history.notes().empty());
        }
    }
    std::vector<std::string> aside;
    // Only the start of the name is fixed here, so the folder is searched for whatever follows it.
    for (const auto& f : std::filesystem::directory_iterator(folder.path()))
        if (f.path().filename().string().starts_with("history.db.corrupt-")) aside.push_back(f.path().string());
    switch (c.outcome) {
        case Outcome::damageMet:
            ASSERT_EQ(aside.size(), 1u);
            // The bytes must equal those from before the opening, so the line given to the history
            // left no trace in the damaged file.
            EXPECT_EQ(fileBytes(aside[0]), before);
            EXPECT_FALSE(std::filesystem::exists(file()));
            break;
        case Outcome::movedAside:
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(fileBytes(aside[0]), before);
            // Once the old file is aside, the new history must pass the same checks as one begun
            // on an empty path.
            [[fallthrough]];
        case Outcome::fresh:
            EXPECT_EQ(rows("SELECT count(*) FROM entry"), (std::vector<std::string>{std::to_string(c.entriesAfter)}));
            EXPECT_EQ(connect().queryInteger("PRAGMA user_version"), latestSchemaVersion());
            // The case above falls into this one with a file aside, so only a fresh start may
            // demand that there is none.
            if (c.outcome == Outcome::fresh) {
                EXPECT_TRUE(aside.empty());
            }
            break;
        case Outcome::offUntouched:
            EXPECT_TRUE(aside.empty());
            // Byte for byte the same, although a line was recorded in between: a newer file may
            // not be changed at all.
            EXPECT_EQ(fileBytes(file()), before);
            break;
        case Outcome::off: EXPECT_TRUE(aside.empty()); break;
    }
}

const FileCase fileCases[] = {
    {"NoFile", nullptr, Outcome::fresh, ""},
    {"EmptyFile", [](const std::string& p) { testing::writeFile(p, ""); }, Outcome::fresh, ""},
    {"OursAlready", [](const std::string& p) { makeHistory(p, 3); }, Outcome::fresh, "", 4},
    {"RandomBytes", [](const std::string& p) { testing::writeFile(p, testing::randomBytes(8192, 5)); }, Outcome::movedAside,
     "moved to"},
    {"TextFile", [](const std::string& p) { testing::writeFile(p, "my notes\nabout typing\n"); }, Outcome::movedAside,
     "moved to"},
    {"ForeignDatabase", makeForeignDatabase, Outcome::movedAside, "another program's tables"},
    {"OursLackingATable",
     [](const std::string& p) {
         makeHistory(p, 1);
         // The temporary connection closes at the end of the statement, before the history opens
         // the file. Dropping a table leaves user_version as it was, so the version alone would
         // still pass this file as complete.
         Database(p, Database::Access::readWrite, 0).exec("DROP TABLE press");
     },
     Outcome::movedAside, "lacks the table press"},
    {"DamagedPages",
     [](const std::string& p) {
         makeHistory(p, 400);
         damagePages(p, 0.25, 0.5);
     },
     Outcome::movedAside, "moved to"},
    {"DamagedLastPages",
     [](const std::string& p) {
         makeHistory(p, 400);
         // A twentieth of the file, starting at nine tenths. The schema at the front stays
         // readable, so unlike the case above the file is not replaced at the start; the history
         // goes off instead.
         damagePages(p, 0.9, 0.05);
     },
     Outcome::damageMet, "is damaged"},
    {"NewerVersion",
     [](const std::string& p) {
         makeHistory(p, 2);
         // Counted from the latest version, so the case stays newer when a migration is added.
         setVersion(p, latestSchemaVersion() + 1);
     },
     Outcome::offUntouched, "newer zu"},
    {"Folder", [](const std::string& p) { testing::makeFolder(p); }, Outcome::off, "not a regular file"},
};

// The generator replaces the index in the test's name, so a failure reads
// AtThePath/HistoryFileTest.OpensAsTheFileAllows/NoFile.
INSTANTIATE_TEST_SUITE_P(AtThePath, HistoryFileTest, ::testing::ValuesIn(fileCases),
                         [](const ::testing::TestParamInfo<FileCase>& info) { return info.param.name; });

class HistoryMigrationTest : public HistoryFolder {};

TEST_F(HistoryMigrationTest, FirstSchemaGainsTheKeyTalliesOfItsPresses) {
    {
        Database db(file(), Database::Access::readWriteCreate, 0);
        migrate(db, 1);
        // The text abc typed as a, v, Backspace, b, c. Press 2 is a miss on b, with 98 expected
        // and 118 typed; press 3, the Backspace, has no expected key and may count for none. The
        // 900 ms are the gaps after the first: 300 + 250 + 200 + 150. Values go in by column
        // order, so they fit the first schema only.
        db.exec("INSERT INTO entry VALUES (1, 1709251200000, '2024-03-01', 'course', 'uk', 3, 1, 900, 1, 5);"
                "INSERT INTO line VALUES (1, 1, 0, X'616263', 1, 1, 900);"
                "INSERT INTO press VALUES (1, 1, 0, 97, 97, 700), (2, 1, 1, 98, 118, 300), (3, 1, 2, NULL, 8, 250),"
                "  (4, 1, 1, 98, 98, 200), (5, 1, 2, 99, 99, 150);"
                "INSERT INTO entry VALUES (2, 1709251300000, '2024-03-01', 'course', 'uk', 1, 0, 25, 1, 1);"
                "INSERT INTO line VALUES (2, 2, 0, X'61', 0, 1, 25);"
                "INSERT INTO press VALUES (6, 2, 0, 97, 97, 300);");
        ASSERT_EQ(schemaVersion(db), 1);
    }
    History history = History::open(file());
    ASSERT_TRUE(history.on());
    EXPECT_TRUE(history.notes().empty());
    EXPECT_EQ(connect().queryInteger("PRAGMA user_version"), latestSchemaVersion());
    // a: 700, then 0.9 * 700 + 0.1 * 300; b: one miss, then 200; c: 150.
    EXPECT_EQ(rows("SELECT code, presses, misses, smoothed_ms FROM key_tally ORDER BY code"),
              (std::vector<std::string>{"97|2|0|660.0", "98|2|1|200.0", "99|1|0|150.0"}));
    EXPECT_EQ(rows("SELECT count(*) FROM sqlite_schema WHERE name = 'press_by_expected'"), (std::vector<std::string>{"1"}));
    history.record(someLine());
    // The migrated file takes new lines too: three entries, 5 + 1 + 5 presses, and the old 900 +
    // 25 ms plus 820 from the new line's gaps after its first.
    EXPECT_EQ(history.figures().totals, (Totals{3, 11, 925 + 820}));
}

TEST_F(HistoryMigrationTest, EveryStepRaisesTheVersionByOne) {
    int expected = 0;
    // Catches a gap, a repeat or a wrong order in the list, since each version must be exactly one
    // above the last, starting at 1.
    for (const Migration& step : migrations()) EXPECT_EQ(step.version, ++expected);
    EXPECT_EQ(latestSchemaVersion(), expected);
}

class HistoryFaultTest : public HistoryFolder {};

TEST_F(HistoryFaultTest, LockedFileKeepsLinesWaitingUntilItIsFreeAgain) {
    // The file has to exist before connect, which opens for reading and writing but does not
    // create.
    makeHistory(file(), 0);
    History history = History::open(file());
    {
        Database other = connect();
        other.exec("BEGIN EXCLUSIVE");
        auto start = std::chrono::steady_clock::now();
        history.record(someLine(march1st + 1));
        auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_LT(waited, std::chrono::milliseconds(History::busyTimeoutMs * 3));
        // The lower bound shows that the call did wait for the lock; the upper one, three times
        // the timeout, leaves room for a slow machine while still catching a practice that hangs.
        EXPECT_GE(waited, std::chrono::milliseconds(History::busyTimeoutMs / 2));
        EXPECT_TRUE(history.on());
        EXPECT_EQ(history.waiting(), 1u);
        other.exec("ROLLBACK");
    }
    history.record(someLine(march1st + 2));
    EXPECT_EQ(history.waiting(), 0u);
    EXPECT_TRUE(history.notes().empty());
    // The line that waited goes in ahead of the newer one, so ids keep the order of typing.
    EXPECT_EQ(rows("SELECT started_at FROM entry ORDER BY id"), (std::vector<std::string>{"1709251200001", "1709251200002"}));
}

TEST_F(HistoryFaultTest, FileStillLockedAtTheEndLosesOnlyThisRunsWaitingLinesWithANote) {
    makeHistory(file(), 1);
    // Opened outside the block, so that its lock outlasts the history and close finds the file
    // still taken.
    Database other = connect();
    std::vector<std::string> notes;
    {
        History history = History::open(file());
        other.exec("BEGIN EXCLUSIVE");
        history.record(someLine());
        history.record(someLine());
        history.close();
        notes = history.notes();
    }
    // The lock must go before rows opens its own connection, which would otherwise wait and fail.
    other.exec("ROLLBACK");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("2 entries"), std::string::npos) << notes[0];
    EXPECT_EQ(rows("SELECT count(*) FROM entry"), (std::vector<std::string>{"1"}));
}

TEST_F(HistoryFaultTest, FullDiskTurnsTheHistoryOffWithOneNote) {
    std::string path = file();
    std::optional<std::string> limited = testing::withFileSizeLimit(256 * 1024, [path] {
        History history = History::open(path);
        if (!history.on()) return std::string("off at open");
        int recorded = 0;
        for (; recorded < 2000 && history.on(); ++recorded) history.record(someLine(march1st + recorded));
        // Lines offered once the history is off must not add a second note.
        for (int more = 0; more < 5; ++more) history.record(someLine());
        history.close();
        // Everything to be checked comes back as one string: the count of lines, the number of
        // notes and the first note, parted by spaces.
        return std::to_string(recorded) + " " + std::to_string(history.notes().size()) + " " +
               (history.notes().empty() ? "" : history.notes()[0]);
    });
    ASSERT_TRUE(limited);
    const std::string& result = *limited;
    int recorded = std::stoi(result);
    // More than one means that the first line left the history on; fewer than 2000 means that the
    // loop ended because it went off.
    EXPECT_GT(recorded, 1) << result;
    EXPECT_LT(recorded, 2000) << result;
    EXPECT_NE(result.find(" 1 zu: the history is off for the rest of this run: " + path), std::string::npos) << result;
}

TEST_F(HistoryFaultTest, FolderThatMayNotBeWrittenLeavesTheHistoryOff) {
    // The relative name and folder.path() must lead to the same place, so this relies on the
    // temporary folder being the working directory.
    testing::makeFolder("locked");
    chmod("locked", 0555);
    std::string path = folder.path() + "/locked/history.db";
    // Root may write whatever the mode bits say, so the attempt has to run as an ordinary user for
    // 0555 to count.
    std::optional<std::string> note = testing::asUnprivilegedUser([path] {
        History history = History::open(path);
        history.record(someLine());
        return std::string(history.on() ? "on" : "off") + " " + (history.notes().empty() ? "" : history.notes()[0]);
    });
    ASSERT_TRUE(note);
    EXPECT_EQ(note->substr(0, 4), "off ");
    EXPECT_NE(note->find("the history is off for this run: " + path), std::string::npos) << *note;
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace zu::history_test
