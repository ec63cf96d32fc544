// Rows are built cell by cell, 80 columns, so a glyph of several UTF-8 bytes and its colour take
// one column; a template's indents and key counts are untrusted and only place keys that fit.
#include "history/report_keyboard.h"

#include <algorithm>
#include <map>
#include <string>

#include "console/cp437.h"

namespace zu::history {
namespace {

constexpr int keySpacing = 5;
constexpr int leftMargin = 2;
constexpr int reportColumns = 80;
constexpr int spaceBarColumn = 27;

class KeyRow {
public:
    void put(int column, const std::string& text) {
        if (column >= 0 && column < reportColumns) cells[std::size_t(column)] = text;
    }
    std::string text() const {
        std::size_t end = cells.size();
        while (end > 0 && cells[end - 1] == " ") --end;
        std::string out;
        for (std::size_t i = 0; i < end; ++i) out += cells[i];
        return out;
    }

private:
    std::vector<std::string> cells = std::vector<std::string>(reportColumns, " ");
};

class Painter {
public:
    Painter(const std::vector<KeyStats>& stats, ReportStyle style, double target) : style(style), target(target) {
        for (const KeyStats& key : stats) byCode[key.code] = &key;
    }
    bool pressed(int code) const { return byCode.count(code) > 0; }
    ConfidenceBand band(int code) const {
        auto found = byCode.find(code);
        return found == byCode.end() ? ConfidenceBand::untimed : bandOf(found->second->tally.smoothedMs, target);
    }
    // The symbol on glyphs, its mark on marks, both in the band's colour.
    void symbol(KeyRow& glyphs, KeyRow& marks, int column, const std::string& text, int code) const {
        ConfidenceBand b = band(code);
        glyphs.put(column, painted(text, paintOf(b), style));
        marks.put(column, painted(markOf(b, style), paintOf(b), style));
    }

private:
    std::map<int, const KeyStats*> byCode;
    ReportStyle style;
    double target;
};

}  // namespace

std::vector<ReportKey> reportKeysFrom(const KeyTable& table) {
    std::vector<ReportKey> keys;
    int used = std::clamp<int>(table.keyCount, 0, maxKeyEntries);
    for (int i = 0; i + 1 < used; i += 2) {
        const KeyEntry& first = table.entries[i];
        const KeyEntry& second = table.entries[i + 1];
        if (first.row < 1 || first.row > keyRows) continue;
        bool twoSymbols = first.form != 0;
        long column = leftMargin + keySpacing * (long(first.column) - 1) + table.rowIndent[first.row];
        if (column < 0 || column + (twoSymbols ? 2 : 1) > reportColumns) continue;
        keys.push_back(ReportKey{first.row, int(column), {first.code, second.code}, twoSymbols});
    }
    return keys;
}

void writeKeyboard(std::ostream& out, const std::vector<ReportKey>& keys, const std::vector<KeyStats>& stats,
                   ReportStyle style, double targetKeysPerMinute) {
    Painter painter(stats, style, targetKeysPerMinute);
    for (int row = 1; row <= keyRows; ++row) {
        KeyRow glyphs, marks;
        bool any = false;
        for (const ReportKey& key : keys) {
            if (key.row != row) continue;
            any = true;
            if (key.twoSymbols) {
                painter.symbol(glyphs, marks, key.column, glyphOf(key.codes[0], style), key.codes[0]);
                painter.symbol(glyphs, marks, key.column + 1, glyphOf(key.codes[1], style), key.codes[1]);
            } else {
                // A letter and its capital share one key, shown as the on-screen keyboard shows it;
                // the one typed so far speaks for it.
                int code = painter.pressed(key.codes[0]) || !painter.pressed(key.codes[1]) ? key.codes[0] : key.codes[1];
                painter.symbol(glyphs, marks, key.column, glyphOf(cp437Capital(key.codes[0]), style), code);
            }
        }
        if (!any) continue;
        out << glyphs.text() << "\n" << marks.text() << "\n";
    }
    // The space bar: its name stands for it, with the mark under its middle.
    KeyRow bar, mark;
    painter.symbol(bar, mark, spaceBarColumn, "space", ' ');
    out << bar.text() << "\n" << std::string(2, ' ') + mark.text() << "\n";
}

}  // namespace zu::history
