// Every value goes in through a bound parameter. The key tallies of the characters an entry
// expected are read, folded and written back inside the entry's own transaction, so two zu
// writing one after the other never lose each other's presses.
#include "history/history_store.h"

#include <ctime>
#include <set>

namespace zu::history {
namespace {

// Turns practice into rows and rows back into figures. An entry becomes one entry row with line
// rows under it and press rows under those, and the same transaction brings key_tally, the running
// counts for each expected character, up to date. Reads draw on both: key_tally gives the counts
// over the whole history, the newest press rows give recent accuracy and confusions. The
// statements prepared in the constructor are shared between calls, so a select that was stepped is
// reset before its next use. rebuildKeyTallies can derive key_tally again from the press rows
// alone.
std::int64_t wide(std::uint32_t value) { return std::int64_t(value); }

// Counts strokes with no expected character too, so two lines of 12 and 8 strokes give 20. The sum
// is stored with the entry, which lets totals add up presses without reading the press table.
std::uint32_t strokeCount(const PracticeEntry& entry) {
    std::size_t count = 0;
    for (const TypedLine& line : entry.lines) count += line.strokes.size();
    return std::uint32_t(count);
}

// The offset serves two column layouts: selectTally starts with presses at 0, while the query in
// keyStats has the code at 0 and presses at 1.
KeyTally tallyFrom(const Statement& row, int firstColumn) {
    return KeyTally{std::uint32_t(row.integer(firstColumn)), std::uint32_t(row.integer(firstColumn + 1)),
                    row.maybeReal(firstColumn + 2)};
}

void saveTallies(Statement& upsert, const std::map<int, KeyTally>& tallies) {
    for (const auto& [code, tally] : tallies) {
        upsert.bind(1, std::int64_t(code)).bind(2, wide(tally.presses)).bind(3, wide(tally.misses));
        upsert.bind(4, tally.smoothedMs).run();
    }
}

// A stored day as the report may print it: only digits and dashes, whatever the file holds.
std::string safeDate(std::string day) {
    // Ten characters is the length of YYYY-MM-DD; anything after that is cut before the rest is
    // checked. A stored "2024-1x-05" comes out as "2024-1?-05".
    if (day.size() > 10) day.resize(10);
    for (char& c : day)
        if ((c < '0' || c > '9') && c != '-') c = '?';
    return day;
}

// The new values replace the old ones instead of being added to them. Whoever runs this must
// therefore pass complete tallies, with the stored counts already folded in.
constexpr const char* upsertTallySql =
    "INSERT INTO key_tally (code, presses, misses, smoothed_ms) VALUES (?1, ?2, ?3, ?4) "
    "ON CONFLICT (code) DO UPDATE SET presses = ?2, misses = ?3, smoothed_ms = ?4";

}  // namespace

// The day follows the time zone in force when the row is written and is stored with it, so a later
// change of zone does not regroup old practice. Milliseconds are dropped: 1999 becomes second 1. A
// time that cannot be converted gets the fixed date.
std::string localDay(std::int64_t msSinceEpoch) {
    std::time_t seconds = std::time_t(msSinceEpoch / 1000);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return "1970-01-01";
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// The statements are prepared from db, so db has to be declared before them in the class. SQLite
// checks table and column names while preparing, which means the schema must be migrated before a
// store is built.
HistoryStore::HistoryStore(Database database)
    : db(std::move(database)),
      insertEntry(db.prepare("INSERT INTO entry (started_at, day, mode, layout, characters, wrong, ms, words, presses) "
                             "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)")),
      insertLine(db.prepare("INSERT INTO line (entry_id, number, text, wrong, words, ms) VALUES (?1, ?2, ?3, ?4, ?5, ?6)")),
      insertPress(db.prepare("INSERT INTO press (line_id, position, expected, typed, gap_ms) VALUES (?1, ?2, ?3, ?4, ?5)")),
      insertWord(db.prepare("INSERT INTO game_word (at, day, word, shot, lock_ms, wrong_keys) VALUES (?1, ?2, ?3, ?4, ?5, ?6)")),
      selectTally(db.prepare("SELECT presses, misses, smoothed_ms FROM key_tally WHERE code = ?1")),
      upsertTally(db.prepare(upsertTallySql)),
      selectRecent(db.prepare("SELECT typed FROM press WHERE expected = ?1 ORDER BY id DESC LIMIT ?2")) {}

// Rows go in from the top down because each level needs the id of the one above. An exception on
// the way leaves before commit is reached.
void HistoryStore::write(const PracticeEntry& entry) {
    WriteTransaction transaction(db);
    insertEntry.bind(1, entry.startedAtMs).bindText(2, localDay(entry.startedAtMs)).bindText(3, modeName(entry.mode));
    insertEntry.bindText(4, entry.layout).bind(5, wide(entry.characters)).bind(6, wide(entry.wrong));
    insertEntry.bind(7, wide(entry.ms)).bind(8, wide(entry.words)).bind(9, wide(strokeCount(entry))).run();
    // Taken at once, since the line inserts below change the last id.
    std::int64_t entryId = db.lastInsertId();

    std::vector<int> codes;
    for (std::size_t number = 0; number < entry.lines.size(); ++number) {
        const TypedLine& line = entry.lines[number];
        insertLine.bind(1, entryId).bind(2, std::int64_t(number)).bindBlob(3, line.text);
        insertLine.bind(4, wide(line.wrong)).bind(5, wide(line.words)).bind(6, wide(line.ms)).run();
        std::int64_t lineId = db.lastInsertId();
        for (const KeyStroke& stroke : line.strokes) {
            insertPress.bind(1, lineId).bind(2, std::int64_t(stroke.position));
            // NULL marks a press where nothing was expected. It stays in the press table, but
            // selectRecent never finds it, as a comparison with NULL is not true in SQL, and its
            // code is not collected for the tallies.
            if (stroke.expected == noExpected)
                insertPress.bindNull(3);
            else
                insertPress.bind(3, std::int64_t(stroke.expected));
            insertPress.bind(4, std::int64_t(stroke.typed)).bind(5, wide(stroke.gapMs)).run();
            if (stroke.expected != noExpected) codes.push_back(stroke.expected);
        }
    }

    // The stored tallies are read after the write transaction has begun, once for the codes of all
    // lines together. The lines are then folded on top in typing order, and the results overwrite
    // the stored rows.
    std::map<int, KeyTally> updated = tallies(codes);
    for (const TypedLine& line : entry.lines) foldLine(updated, line.strokes);
    saveTallies(upsertTally, updated);
    transaction.commit();
}

void HistoryStore::write(const std::vector<GameWord>& words) {
    WriteTransaction transaction(db);
    for (const GameWord& word : words) {
        insertWord.bind(1, word.atMs).bindText(2, localDay(word.atMs)).bindBlob(3, word.word);
        insertWord.bind(4, std::int64_t(word.shot ? 1 : 0));
        // NULL keeps a word without a lock time apart from one shot after 0 ms. Both branches bind
        // parameter 5, so the reused statement cannot carry over the previous word's value.
        if (word.lockToShotMs)
            insertWord.bind(5, wide(*word.lockToShotMs));
        else
            insertWord.bindNull(5);
        insertWord.bind(6, wide(word.wrongKeys)).run();
    }
    transaction.commit();
}

void HistoryStore::writeDrillState(const std::string& name, const std::string& value) {
    WriteTransaction transaction(db);
    Statement upsert = db.prepare("INSERT INTO drill_state (name, value) VALUES (?1, ?2) "
                                  "ON CONFLICT (name) DO UPDATE SET value = ?2");
    // Stored as a blob and read back with bytes in drillState, so the value is not treated as text
    // on either way.
    upsert.bindText(1, name).bindBlob(2, value).run();
    transaction.commit();
}

std::optional<std::string> HistoryStore::drillState(const std::string& name) {
    Statement query = db.prepare("SELECT value FROM drill_state WHERE name = ?1");
    query.bindText(1, name);
    // No row means the name was never stored, which the caller can tell from a stored value that
    // is empty.
    if (!query.step()) return std::nullopt;
    return query.bytes(0);
}

std::map<int, KeyTally> HistoryStore::tallies(const std::vector<int>& codes) {
    std::map<int, KeyTally> out;
    // The set removes repeats, so codes 97, 98, 97 cost two lookups. A code without a row gets a
    // zero tally and still appears in the map, ready for its first presses.
    for (int code : std::set<int>(codes.begin(), codes.end())) {
        selectTally.bind(1, std::int64_t(code));
        out[code] = selectTally.step() ? tallyFrom(selectTally, 0) : KeyTally{};
        // The row has been copied by now. SQLite refuses new bindings on a statement that was
        // stepped and not reset, so the next code depends on this.
        selectTally.reset();
    }
    return out;
}

// Returns what was really typed, right or wrong, when code was expected. Fewer than count values
// come back when the character has fewer presses, and none when it has never been expected.
std::vector<int> HistoryStore::typedNewestFirst(int code, int count) {
    std::vector<int> typed;
    selectRecent.bind(1, std::int64_t(code)).bind(2, std::int64_t(count));
    while (selectRecent.step()) typed.push_back(int(selectRecent.integer(0)));
    selectRecent.reset();
    return typed;
}

// The two parts cover different spans: the tally counts the whole history, the accuracy only the
// latest accuracyWindow presses.
KeyStats HistoryStore::statsOf(int code, const KeyTally& tally) {
    return KeyStats{code, tally, recentAccuracy(code, typedNewestFirst(code, accuracyWindow))};
}

std::vector<KeyStats> HistoryStore::keyStats() {
    std::vector<KeyStats> out;
    Statement query = db.prepare("SELECT code, presses, misses, smoothed_ms FROM key_tally ORDER BY code");
    while (query.step()) out.push_back(KeyStats{int(query.integer(0)), tallyFrom(query, 1), 0});
    // Replaces the 0 put in as a placeholder above, using one query for each key after the list
    // has been read to its end.
    for (KeyStats& key : out) key.accuracy = recentAccuracy(key.code, typedNewestFirst(key.code, accuracyWindow));
    return out;
}

std::optional<KeyStats> HistoryStore::keyStats(int code) {
    std::map<int, KeyTally> found = tallies({code});
    // A code with no row has a zero tally from tallies, so it is reported as absent just like a
    // stored tally of zero presses.
    if (found[code].presses == 0) return std::nullopt;
    return statsOf(code, found[code]);
}

std::vector<Confusion> HistoryStore::confusions() {
    std::vector<Confusion> out;
    Statement query = db.prepare("SELECT code FROM key_tally ORDER BY code");
    std::vector<int> codes;
    while (query.step()) codes.push_back(int(query.integer(0)));
    for (int code : codes) {
        // The window applies to each expected character separately, so a rarely used key is judged
        // by its own latest presses and is not crowded out by frequent ones.
        std::vector<Confusion> mine = recentConfusions(code, typedNewestFirst(code, confusionWindow));
        out.insert(out.end(), mine.begin(), mine.end());
    }
    // The pairs were collected in code order, so the ranking across all keys needs this final
    // sort.
    sortConfusions(out);
    return out;
}

Totals HistoryStore::totals() {
    // Lines are counted in a subquery because joining them to entry would add an entry's sums once
    // for each of its lines. A sum over no rows is NULL, which coalesce turns into 0; an aggregate
    // without grouping yields one row even then, so the result of step needs no check.
    Statement query = db.prepare(
        "SELECT (SELECT count(*) FROM line), coalesce(sum(presses), 0), coalesce(sum(ms), 0) FROM entry");
    query.step();
    return Totals{query.integer(0), query.integer(1), query.integer(2)};
}

std::vector<DayFigures> HistoryStore::recentDays(int count) {
    // The inner query picks the newest days, the outer one puts them oldest first. With practice
    // on the 1st, 3rd and 5th and a count of 2, the 3rd and then the 5th come back. Days without
    // practice take no place in the count, and YYYY-MM-DD text sorts by date.
    Statement query = db.prepare(
        "WITH recent AS (SELECT DISTINCT day FROM entry ORDER BY day DESC LIMIT ?1) "
        "SELECT day, sum(characters), sum(wrong), sum(ms) FROM entry WHERE day IN recent GROUP BY day ORDER BY day");
    query.bind(1, std::int64_t(count));
    std::vector<DayFigures> out;
    while (query.step()) out.push_back(DayFigures{safeDate(query.bytes(0)), query.integer(1), query.integer(2), query.integer(3)});
    return out;
}

Figures HistoryStore::figures() {
    Figures out;
    out.totals = totals();
    out.days = recentDays(reportDays);
    out.keys = keyStats();
    out.confusions = confusions();
    return out;
}

// Opens no transaction itself, so a caller that needs the deletion and the refill to take effect
// together must hold one.
void rebuildKeyTallies(Database& db) {
    std::map<int, KeyTally> tallies;
    Statement presses = db.prepare("SELECT line_id, position, expected, typed, gap_ms FROM press ORDER BY id");
    std::vector<KeyStroke> line;
    std::int64_t lineId = -1;
    while (presses.step()) {
        if (presses.integer(0) != lineId && !line.empty()) {
            foldLine(tallies, line);
            line.clear();
        }
        lineId = presses.integer(0);
        int expected = presses.isNull(2) ? noExpected : int(presses.integer(2));
        line.push_back(KeyStroke{int(presses.integer(1)), expected, int(presses.integer(3)),
                                 std::uint32_t(presses.integer(4))});
    }
    // No further row follows to close the last line, so it is folded here.
    foldLine(tallies, line);
    db.exec("DELETE FROM key_tally");
    Statement upsert = db.prepare(upsertTallySql);
    saveTallies(upsert, tallies);
}

}  // namespace zu::history
