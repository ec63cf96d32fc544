// The report's keyboard: the learner's own template drawn as text, each symbol in the colour of
// its key's confidence and with a mark below it for readers without colour.
#pragma once

#include <ostream>
#include <vector>

#include "history/key_statistics.h"
#include "history/report_style.h"
#include "keyboard/key_table.h"

namespace zu::history {

struct ReportKey {
    int row = 1;       // 1 to 4, top to bottom
    int column = 0;    // text column of its first symbol, from 0
    int codes[2] = {};  // a one-symbol key's character and its capital, or the two symbols
    bool twoSymbols = false;
};

// The keys of a template as the on-screen keyboard places them: five columns apart, each row
// shifted by its indent; keys that would not fit 80 columns are left out.
std::vector<ReportKey> reportKeysFrom(const KeyTable& table);
void writeKeyboard(std::ostream& out, const std::vector<ReportKey>& keys, const std::vector<KeyStats>& stats,
                   ReportStyle style, double targetKeysPerMinute);

}  // namespace zu::history
