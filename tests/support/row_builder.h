// Expected screen rows for tests, built from pieces placed at columns, so an expected screen reads
// like the screen and compares with script::row and script::attrs as whole rows.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "console/screen_model.h"

namespace zu::script {

// A row of spaces with each text written from its column on.
inline std::string rowOf(const std::vector<std::pair<int, std::string>>& pieces) {
    std::string out(screenColumns, ' ');
    for (const auto& [x, text] : pieces) out.replace(std::size_t(x - 1), text.size(), text);
    return out;
}

// A row's attributes as script::attrs dumps them: two hex digits a cell.
inline std::string attrDump(const std::vector<int>& row) {
    std::string out;
    char hex[3];
    for (int attr : row) {
        std::snprintf(hex, sizeof hex, "%02x", attr);
        out += hex;
    }
    return out;
}

// An attribute dump of a row in attribute base, with the given cells changed.
inline std::string attrsOf(int base, const std::vector<std::pair<int, int>>& cells) {
    std::vector<int> row(screenColumns, base);
    for (const auto& [x, attr] : cells) row[std::size_t(x - 1)] = attr;
    return attrDump(row);
}

}  // namespace zu::script
