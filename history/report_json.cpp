// zu --stats --json: one object whose keys never change meaning; new figures may be added as new
// keys. Characters are their code page 437 glyphs as UTF-8; figures are rounded as the manual says.
#include <cmath>
#include <cstdio>
#include <string>

#include "history/statistics_report.h"

namespace zu::history {
namespace {

constexpr int formatVersion = 1;

// A character as a JSON string; codes outside the code page are not characters of ours.
bool isCharacter(int code) { return code >= 1 && code <= 255; }

std::string quoted(int code) {
    std::string glyph = glyphOf(code, ReportStyle{true, false});
    if (glyph == "\"" || glyph == "\\") glyph = "\\" + glyph;
    return "\"" + glyph + "\"";
}

std::string number(double value, int decimals) {
    if (!std::isfinite(value)) return "null";
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string keyObject(const KeyStats& key, double target) {
    return "{\"presses\": " + std::to_string(key.tally.presses) + ", \"misses\": " + std::to_string(key.tally.misses) +
           ", \"ms\": " + (key.tally.smoothedMs ? number(*key.tally.smoothedMs, 1) : "null") +
           ", \"confidence\": " + number(key.confidenceAt(target), 3) + ", \"accuracy\": " + number(key.accuracy, 1) + "}";
}

// Writes items of a JSON array or object, one a line, with commas between.
template <class Items, class Write>
void writeList(std::ostream& out, const Items& items, Write write) {
    bool first = true;
    for (const auto& item : items) {
        std::string text = write(item);
        if (text.empty()) continue;
        out << (first ? "\n    " : ",\n    ") << text;
        first = false;
    }
    if (!first) out << "\n  ";
}

}  // namespace

void writeJson(std::ostream& out, const Figures& figures, double target) {
    out << "{\n  \"version\": " << formatVersion << ",\n";
    out << "  \"totals\": {\"lines\": " << figures.totals.lines << ", \"presses\": " << figures.totals.presses
        << ", \"seconds\": " << number(double(figures.totals.ms) / 1000.0, 3) << "},\n";
    out << "  \"days\": [";
    writeList(out, figures.days, [](const DayFigures& day) {
        return "{\"date\": \"" + day.date + "\", \"keys_per_minute\": " + number(day.keysPerMinute(), 1) +
               ", \"accuracy\": " + number(day.accuracy(), 1) + "}";
    });
    out << "],\n  \"keys\": {";
    writeList(out, figures.keys, [target](const KeyStats& key) {
        return isCharacter(key.code) ? quoted(key.code) + ": " + keyObject(key, target) : std::string();
    });
    out << "},\n  \"confusions\": [";
    std::size_t shown = 0;
    writeList(out, figures.confusions, [&shown](const Confusion& c) {
        if (shown == reportedConfusions || !isCharacter(c.expected) || !isCharacter(c.typed)) return std::string();
        ++shown;
        return "{\"expected\": " + quoted(c.expected) + ", \"typed\": " + quoted(c.typed) +
               ", \"count\": " + std::to_string(c.count) + "}";
    });
    out << "]\n}\n";
}

}  // namespace zu::history
