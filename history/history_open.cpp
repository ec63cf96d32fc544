// Opening the history file: only a regular file (or none) is opened; one that is not a usable
// history is set aside and a new one started; one from a newer zu is not written at all.
#include <sys/stat.h>

#include "history/history.h"
#include "history/history_store.h"
#include "history/migrate.h"
#include "history/schema.h"
#include "history/set_aside.h"

namespace zu::history {
namespace {

Database openFile(const std::string& path, int busyTimeoutMs) {
    return Database(path, Database::Access::readWriteCreate, busyTimeoutMs);
}

std::unique_ptr<HistoryStore> readyStore(Database db) {
    // The log lets a reader (zu --stats, a second zu) go on while a line is written, and commits
    // without waiting for the disk.
    db.exec("PRAGMA journal_mode = WAL");
    db.exec("PRAGMA synchronous = NORMAL");
    // Copying the log back into the file waits for the disk; let that happen seldom (every few
    // hundred lines) and at the end of the run rather than after every hundredth line.
    db.exec("PRAGMA wal_autocheckpoint = 4000");
    if (schemaVersion(db) < latestSchemaVersion()) migrate(db, latestSchemaVersion());
    return std::make_unique<HistoryStore>(std::move(db));
}

}  // namespace

History History::open(const std::string& path, int busyTimeoutMs) {
    auto off = [&path](const std::string& why) { return History(nullptr, path, {"zu: the history is off for this run: " + path + ": " + why}); };
    struct stat info;
    if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return off("not a regular file");
    std::vector<std::string> notes;
    try {
        std::string why;
        {
            Database db = openFile(path, busyTimeoutMs);
            try {
                int version = schemaVersion(db);
                if (version > latestSchemaVersion())
                    return off("it was written by a newer zu (schema version " + std::to_string(version) +
                               "), so it is left as it is");
                why = whyNotOurs(db);
                if (why.empty()) return History(readyStore(std::move(db)), path, {});
            } catch (const DatabaseError& error) {
                if (error.kind != DatabaseError::Kind::damaged) throw;
                why = error.what();
            }
        }
        std::string aside;
        if (std::string failed = setAside(path, aside); !failed.empty())
            return off("it is not a usable history (" + why + ") and could not be moved aside: " + failed);
        notes.push_back("zu: " + path + " was not a usable history (" + why + "); it was moved to " + aside +
                        " and a new history started");
        return History(readyStore(openFile(path, busyTimeoutMs)), path, std::move(notes));
    } catch (const DatabaseError& error) {
        notes.push_back("zu: the history is off for this run: " + path + ": " + error.what());
        return History(nullptr, path, std::move(notes));
    }
}

}  // namespace zu::history
