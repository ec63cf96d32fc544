// Version 1 holds what was typed: entries (a line, or a passage with its lines), every key press,
// and the game's words. Version 2 adds what the key figures read: the per-key tallies kept line
// by line, the index that finds a key's latest presses, and the drill's own state.
#include "history/schema.h"

#include <array>

namespace zu::history {
namespace {

constexpr std::array<const char*, 4> recordTables{"entry", "line", "press", "game_word"};
constexpr std::array<const char*, 2> statisticsTables{"key_tally", "drill_state"};

// started_at and at are wall-clock milliseconds since the epoch; day is the local calendar day
// (YYYY-MM-DD) when it was written. Texts and words are code page 437 bytes. A press with no
// expected character is a Backspace.
constexpr const char* recordsSql = R"sql(
CREATE TABLE entry (
    id INTEGER PRIMARY KEY,
    started_at INTEGER NOT NULL,
    day TEXT NOT NULL,
    mode TEXT NOT NULL,
    layout TEXT NOT NULL,
    characters INTEGER NOT NULL,
    wrong INTEGER NOT NULL,
    ms INTEGER NOT NULL,
    words INTEGER NOT NULL,
    presses INTEGER NOT NULL
) STRICT;
CREATE INDEX entry_by_day ON entry(day);
CREATE TABLE line (
    id INTEGER PRIMARY KEY,
    entry_id INTEGER NOT NULL REFERENCES entry(id),
    number INTEGER NOT NULL,
    text BLOB NOT NULL,
    wrong INTEGER NOT NULL,
    words INTEGER NOT NULL,
    ms INTEGER NOT NULL
) STRICT;
CREATE TABLE press (
    id INTEGER PRIMARY KEY,
    line_id INTEGER NOT NULL REFERENCES line(id),
    position INTEGER NOT NULL,
    expected INTEGER,
    typed INTEGER NOT NULL,
    gap_ms INTEGER NOT NULL
) STRICT;
CREATE TABLE game_word (
    id INTEGER PRIMARY KEY,
    at INTEGER NOT NULL,
    day TEXT NOT NULL,
    word BLOB NOT NULL,
    shot INTEGER NOT NULL,
    lock_ms INTEGER,
    wrong_keys INTEGER NOT NULL
) STRICT;
)sql";

constexpr const char* statisticsSql = R"sql(
CREATE INDEX press_by_expected ON press(expected) WHERE expected IS NOT NULL;
CREATE TABLE key_tally (
    code INTEGER PRIMARY KEY,
    presses INTEGER NOT NULL,
    misses INTEGER NOT NULL,
    smoothed_ms REAL
) STRICT;
CREATE TABLE drill_state (
    name TEXT PRIMARY KEY,
    value BLOB NOT NULL
) STRICT;
)sql";

const std::array<Migration, 2> steps{{
    {1, recordsSql, recordTables, false},
    {2, statisticsSql, statisticsTables, true},
}};

}  // namespace

std::span<const Migration> migrations() { return steps; }
int latestSchemaVersion() { return steps.back().version; }

}  // namespace zu::history
