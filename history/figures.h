// The figures of a whole history that the report shows: totals, recent days, every key and the
// confusions. Read from the store in one go; drawing them is the report's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/key_statistics.h"

namespace zu::history {

inline constexpr int reportDays = 30;

struct Totals {
    std::int64_t lines = 0;
    std::int64_t presses = 0;
    std::int64_t ms = 0;

    bool operator==(const Totals&) const = default;
};

// One calendar day of practice: the sums of its entries, as the learner saw them.
struct DayFigures {
    std::string date;  // YYYY-MM-DD
    std::int64_t characters = 0;
    std::int64_t wrong = 0;
    std::int64_t ms = 0;

    double keysPerMinute() const { return ms > 0 ? double(characters) * 60000.0 / double(ms) : 0; }
    double accuracy() const { return characters > 0 ? 100.0 * double(characters - wrong) / double(characters) : 0; }
    bool operator==(const DayFigures&) const = default;
};

struct Figures {
    Totals totals;
    std::vector<DayFigures> days;      // the latest days with practice, oldest first
    std::vector<KeyStats> keys;        // every character ever expected, by code
    std::vector<Confusion> confusions; // most frequent first
};

}  // namespace zu::history
