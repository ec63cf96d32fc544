// Positions to rows, fingers and colours, the board rule, and each key's symbols as code page 437;
// the text comes out number for number as the bundled uk.key and us.key are written.
#include "keyboard/layout_template.h"

#include <algorithm>
#include <sstream>

#include "console/cp437.h"

namespace zu {
namespace {

constexpr int bkslPlace = 46;
constexpr int lsgtPlace = 47;
// The first place of each row in keyPlaces, and the end of the last row.
constexpr int rowStarts[] = {0, 13, 25, 36, 46};
static_assert(keyPlaces[bkslPlace].name == "BKSL" && keyPlaces[lsgtPlace].name == "LSGT");
static_assert(keyPlaces[13].name == "AD01" && keyPlaces[25].name == "AC01" && keyPlaces[36].name == "AB01");

// The bundled templates' finger colours; every key takes its finger's colour.
constexpr int fingerColours[] = {7, 11, 10, 14, 12, 7, 13, 15, 3, 6};
// The bottom row starts one key further left where LSGT is there.
constexpr int rowIndents[] = {0, 7, 9, 11};
constexpr int isoBottomIndent = 6;

int codeOf(char32_t symbol) { return symbol == 0 ? 0 : std::max(unicodeToCp437(symbol), 0); }

bool sends(const KeyLevels& key, char32_t symbol) { return key.first == symbol || key.second == symbol; }

}  // namespace

Board boardOf(const LayoutKeys& keys) {
    char32_t symbol = keys[lsgtPlace].first;
    if (symbol == 0) return Board::ansi;
    for (int i = 0; i < keyPlaceCount; ++i)
        if (i != lsgtPlace && sends(keys[std::size_t(i)], symbol)) return Board::ansi;
    return Board::iso;
}

std::array<std::vector<int>, 4> boardRows(Board board) {
    std::array<std::vector<int>, 4> rows;
    if (board == Board::iso) rows[3].push_back(lsgtPlace);
    for (int r = 0; r < 4; ++r)
        for (int i = rowStarts[r]; i < rowStarts[r + 1]; ++i) rows[std::size_t(r)].push_back(i);
    rows[board == Board::iso ? 2 : 1].push_back(bkslPlace);
    return rows;
}

TemplateKey templateKeyOf(const KeyLevels& levels) {
    int first = codeOf(levels.first), second = codeOf(levels.second);
    bool oneSymbol = levels.secondIsCapital || levels.second == 0 || levels.second == levels.first;
    if (!oneSymbol) return {first, second, true};
    if (levels.secondIsCapital && first != 0 && second != 0) return {first, second, false};
    // Both entries of a one-symbol key share its cell, so a missing one takes the other's symbol
    // rather than blank the key.
    int shown = first != 0 ? first : second;
    return {shown, shown, false};
}

std::string layoutTemplate(const LayoutKeys& keys) {
    Board board = boardOf(keys);
    std::ostringstream out;
    out << rowIndents[0] << ' ' << rowIndents[1] << ' ' << rowIndents[2] << ' '
        << (board == Board::iso ? isoBottomIndent : rowIndents[3]) << '\n';
    for (const std::vector<int>& row : boardRows(board)) {
        out << row.size() << '\n';
        for (int place : row) {
            TemplateKey key = templateKeyOf(keys[std::size_t(place)]);
            int finger = keyPlaces[std::size_t(place)].finger;
            out << key.first << ' ' << key.second << ' ' << (key.twoSymbols ? 10 : 0) + finger << '\n';
        }
        for (int place : row) {
            int colour = fingerColours[keyPlaces[std::size_t(place)].finger];
            out << colour << ' ' << colour << '\n';
        }
    }
    for (std::size_t n = 0; n < std::size(fingerColours); ++n) out << (n ? " " : "") << fingerColours[n];
    out << '\n';
    return out.str();
}

}  // namespace zu
