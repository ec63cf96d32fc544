// Where a key place sits in a generated template, worked out from its XKB name alone (so the tests
// do not trust the generator's own row lists), and finding the key the template put there.
#pragma once

#include <string>
#include <string_view>

#include "keyboard/key_table.h"
#include "keyboard/layout_template.h"

namespace zu::testing {

struct Spot {
    int row = 0;  // 0: the place is not on this board
    int column = 0;
};

inline Spot spotOf(std::string_view place, Board board) {
    bool iso = board == Board::iso;
    if (place == "TLDE") return {1, 1};
    if (place == "BKSL") return iso ? Spot{3, 12} : Spot{2, 13};
    if (place == "LSGT") return iso ? Spot{4, 1} : Spot{};
    int number = std::stoi(std::string(place.substr(2)));
    if (place.starts_with("AE")) return {1, number + 1};
    if (place.starts_with("AD")) return {2, number};
    if (place.starts_with("AC")) return {3, number};
    return {4, number + (iso ? 1 : 0)};
}

// The key (half its first entry's index) at spot in a loaded key table, or -1.
inline int keyAt(const KeyTable& keyTable, Spot spot) {
    for (int e = 0; e < keyTable.usedEntries(); e += 2)
        if (keyTable.entries[e].row == spot.row && keyTable.entries[e].column == spot.column) return e / 2;
    return -1;
}

// The board a loaded template models, told by its home row: 12 keys hold BKSL.
inline Board loadedBoard(const KeyTable& keyTable) { return keyAt(keyTable, {3, 12}) >= 0 ? Board::iso : Board::ansi; }

}  // namespace zu::testing
