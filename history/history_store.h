// Reading and writing an open history database at the latest schema version: one transaction per
// entry, the key tallies kept with it, and the queries of the figures. Failures throw
// DatabaseError; what to do about them is the History's.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "history/figures.h"
#include "history/practice_entry.h"
#include "history/sqlite_db.h"

namespace zu::history {

class HistoryStore {
public:
    explicit HistoryStore(Database db);

    void write(const PracticeEntry& entry);
    void write(const std::vector<GameWord>& words);
    void writeDrillState(const std::string& name, const std::string& value);

    std::vector<KeyStats> keyStats();
    std::optional<KeyStats> keyStats(int code);
    std::vector<Confusion> confusions();
    Totals totals();
    std::vector<DayFigures> recentDays(int count);
    std::optional<std::string> drillState(const std::string& name);
    Figures figures();

private:
    std::map<int, KeyTally> tallies(const std::vector<int>& codes);
    std::vector<int> typedNewestFirst(int code, int count);
    KeyStats statsOf(int code, const KeyTally& tally);

    Database db;
    Statement insertEntry, insertLine, insertPress, insertWord;
    Statement selectTally, upsertTally, selectRecent;
};

// Fills key_tally afresh from every recorded press, oldest line first.
void rebuildKeyTallies(Database& db);
// The local calendar day of a wall-clock time, YYYY-MM-DD.
std::string localDay(std::int64_t msSinceEpoch);

}  // namespace zu::history
