// Shared ground for the history tests: a temporary folder holding the history file, days in UTC
// so that local calendar days are known, entries built from typed text, and rows read back with a
// connection of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "history/history.h"
#include "history/practice_entry.h"
#include "history/sqlite_db.h"
#include "tests/support/temp_folder.h"
#include "tests/support/typed_entry.h"

namespace zu::history_test {

using namespace zu::history;

// 2024-03-01 00:00:00 UTC.
inline constexpr std::int64_t march1st = 1709251200000;
inline constexpr std::int64_t dayMs = 86400000;

inline std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void useUtc() {
    setenv("TZ", "UTC0", 1);
    tzset();
}

// A line typed key by key: each key of typed at its gap, Backspace as '\b'; positions and the
// expected characters follow from the text as the line engine sees them.
inline TypedLine typedLine(const std::string& text, const std::string& typed, const std::vector<std::uint32_t>& gaps) {
    TypedLine line;
    line.text = text;
    std::size_t pos = 0;
    std::vector<bool> wrong(text.size(), false);
    for (std::size_t i = 0; i < typed.size(); ++i) {
        std::uint32_t gap = i < gaps.size() ? gaps[i] : 200;
        if (typed[i] == '\b') {
            line.strokes.push_back(KeyStroke{int(pos), noExpected, 8, gap});
            if (pos > 0) --pos;
            continue;
        }
        int expected = pos < text.size() ? std::uint8_t(text[pos]) : noExpected;
        line.strokes.push_back(KeyStroke{int(pos), expected, std::uint8_t(typed[i]), gap});
        if (pos < text.size()) wrong[pos] = typed[i] != text[pos];
        ++pos;
    }
    for (bool w : wrong) line.wrong += w ? 1u : 0u;
    testing::addWordsAndTime(line);
    return line;
}

using testing::entryOf;

class HistoryFolder : public ::testing::Test {
protected:
    HistoryFolder() { useUtc(); }
    std::string file(const std::string& name = "history.db") const { return folder.path() + "/" + name; }
    Database connect() const { return Database(file(), Database::Access::readWrite, 1000); }
    // Every row of a query as text, its columns separated by |, NULL as "-".
    std::vector<std::string> rows(const char* sql) const {
        Database db = connect();
        Statement query = db.prepare(sql);
        std::vector<std::string> out;
        while (query.step()) {
            std::string row;
            for (int c = 0; c < query.columns(); ++c) {
                if (c) row += "|";
                row += query.isNull(c) ? "-" : query.bytes(c);
            }
            out.push_back(row);
        }
        return out;
    }

    testing::TempFolder folder;
};

}  // namespace zu::history_test
