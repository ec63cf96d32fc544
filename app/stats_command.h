// zu --stats: the learner's history reported on standard output, with no screen of zu's own, so it
// works in a pipe or into a file as well as in a terminal.
#pragma once

#include <ostream>
#include <string>

#include "history/key_statistics.h"
#include "history/report_style.h"
#include "keyboard/key_table.h"

namespace zu {

struct StatsRequest {
    std::string historyPath;  // empty: no history (--no-history)
    bool json = false;
    double targetKeysPerMinute = history::defaultTargetKeysPerMinute;
};

// Writes the report (or its JSON) to out and what went wrong to errors. The keyboard shows the
// learner's template. Exit status 0, or 1 when there is no history to read or out failed.
int showStatistics(const StatsRequest& request, const KeyTable& keys, history::ReportStyle style, std::ostream& out,
                   std::ostream& errors);

// Block characters when the locale's character set is UTF-8, colour when fd is a terminal.
history::ReportStyle reportStyleFor(int fd);

}  // namespace zu
