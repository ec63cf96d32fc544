// user_version counts the steps applied; version 0 is a new, empty file.
#include "history/migrate.h"

#include <set>

#include "history/history_store.h"
#include "history/schema.h"

namespace zu::history {

int schemaVersion(Database& db) { return int(db.queryInteger("PRAGMA user_version")); }

void migrate(Database& db, int targetVersion) {
    WriteTransaction transaction(db);
    int version = schemaVersion(db);
    bool rebuild = false;
    for (const Migration& step : migrations()) {
        if (step.version <= version || step.version > targetVersion) continue;
        db.exec(step.sql);
        rebuild = rebuild || step.rebuildsKeyTallies;
        version = step.version;
    }
    if (rebuild) rebuildKeyTallies(db);
    // PRAGMA takes no bound parameters; the version is our own number.
    db.exec(("PRAGMA user_version = " + std::to_string(version)).c_str());
    transaction.commit();
}

std::string whyNotOurs(Database& db) {
    int version = schemaVersion(db);
    std::set<std::string> tables;
    Statement names = db.prepare("SELECT name FROM sqlite_schema WHERE type = 'table'");
    while (names.step()) tables.insert(names.bytes(0));
    if (version < 0) return "its schema version is not one of zu's";
    if (version == 0 && !tables.empty()) return "it holds another program's tables";
    for (const Migration& step : migrations()) {
        if (step.version > version) break;
        for (const char* table : step.tables) {
            if (!tables.count(table)) return std::string("it lacks the table ") + table;
            // A table's first page read at every start; damage deeper in shows when it is met.
            db.queryInteger((std::string("SELECT count(*) FROM (SELECT 1 FROM ") + table + " LIMIT 1)").c_str());
        }
    }
    return {};
}

}  // namespace zu::history
