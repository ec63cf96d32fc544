// Expected screen rows for game tests: texts placed at columns of a blank row, and attribute dumps
// painted in runs, in the form script::row and script::attrs give.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/row_builder.h"

namespace zu::rows {

struct Text {
    int column;
    std::string text;
};

inline std::string with(std::initializer_list<Text> texts) {
    std::string row(80, ' ');
    for (const Text& t : texts) row.replace(std::size_t(t.column - 1), t.text.size(), t.text);
    return row;
}

struct Run {
    int from, to, attr;
};

inline std::string attrs(int base, std::initializer_list<Run> runs) {
    std::vector<int> cells(screenColumns, base);
    for (const Run& run : runs)
        for (int x = run.from; x <= run.to; ++x) cells[std::size_t(x - 1)] = run.attr;
    return script::attrDump(cells);
}

}  // namespace zu::rows
