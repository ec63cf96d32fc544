// The text report: totals, the charts, the keyboard, the weakest keys and the confusions, each
// under its heading; a history with nothing in it says so.
#include "history/statistics_report.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "history/report_chart.h"

namespace zu::history {
namespace {

// Lays out the text report from figures that are already computed. writeReport prints the title,
// stops early when no line was recorded, and otherwise writes each section in turn to the same
// stream. The helpers build fixed-width columns: numbers through snprintf, names through padded,
// which counts terminal columns rather than bytes. weakestKeys orders the table of weak keys on
// its own copy, so the figures stay as they came.
std::string practiceTime(std::int64_t ms) {
    std::int64_t seconds = ms / 1000;
    char text[48];
    // Part seconds are already dropped. 3,725,000 ms is 3725 s: 3725 / 3600 gives 1 and 3725 / 60
    // % 60 gives 2, so it reads "1 h 02 min".
    if (seconds < 60)
        std::snprintf(text, sizeof text, "%lld s", (long long)seconds);
    else if (seconds < 3600)
        std::snprintf(text, sizeof text, "%lld min %02lld s", (long long)(seconds / 60), (long long)(seconds % 60));
    else
        std::snprintf(text, sizeof text, "%lld h %02lld min", (long long)(seconds / 3600), (long long)(seconds / 60 % 60));
    return text;
}

std::string padded(const std::string& text, std::size_t width) {
    std::size_t used = widthOf(text);
    // Text at or past the width comes back uncut, which also keeps the unsigned subtraction from
    // wrapping.
    return used >= width ? text : text + std::string(width - used, ' ');
}

void writeTotals(std::ostream& out, const Totals& totals) {
    char text[160];
    std::snprintf(text, sizeof text, "  Lines typed    %lld\n  Key presses    %lld\n  Practice time  %s\n",
                  (long long)totals.lines, (long long)totals.presses, practiceTime(totals.ms).c_str());
    out << text;
}

void writeLegend(std::ostream& out, ReportStyle style, double target) {
    auto mark = [style](ConfidenceBand band) { return painted(markOf(band, style), paintOf(band), style); };
    char speed[32];
    // The legend shows the target rounded to a whole number, while bandOf gets it unrounded.
    std::snprintf(speed, sizeof speed, "%.0f", target);
    out << "  " << mark(ConfidenceBand::confident) << " at the target of " << speed << " keys per minute or faster, "
        << mark(ConfidenceBand::nearly) << " over half of it,\n  " << mark(ConfidenceBand::weak) << " slower, "
        << mark(ConfidenceBand::untimed) << " not timed yet\n";
}

void writeWeakest(std::ostream& out, const std::vector<KeyStats>& keys, ReportStyle style, double target) {
    char header[96];
    // These widths match the row format below, where accuracy is %9.1f plus the percent sign, 10
    // columns in all; a change to one needs the other changed too.
    std::snprintf(header, sizeof header, "%9s%8s%10s%12s%10s", "presses", "misses", "ms a key", "confidence", "accuracy");
    out << "  " << padded("key", 7) << header << "\n";
    std::vector<KeyStats> weakest = weakestKeys(keys, target);
    // Cut only after sorting, so that the weakest remain.
    if (weakest.size() > reportedKeys) weakest.resize(reportedKeys);
    for (const KeyStats& key : weakest) {
        char ms[16] = "-";
        if (key.tally.smoothedMs) std::snprintf(ms, sizeof ms, "%.0f", *key.tally.smoothedMs);
        char figures[96];
        std::snprintf(figures, sizeof figures, "%9u%8u%10s%12.2f%9.1f%%", key.tally.presses, key.tally.misses, ms,
                      key.confidenceAt(target), key.accuracy);
        ConfidenceBand band = bandOf(key.tally.smoothedMs, target);
        // Padding comes before painting, because widthOf would count the escape sequence as
        // columns and shift the figures.
        out << "  " << painted(padded(keyName(key.code, style), 7), paintOf(band), style) << figures << "\n";
    }
}

void writeConfusions(std::ostream& out, const std::vector<Confusion>& confusions, ReportStyle style) {
    if (confusions.empty()) {
        out << "  none yet\n";
        return;
    }
    out << "  expected  typed   times\n";
    // The list is taken in the order given; nothing here sorts it by count.
    for (std::size_t i = 0; i < confusions.size() && i < reportedConfusions; ++i) {
        const Confusion& c = confusions[i];
        char times[16];
        std::snprintf(times, sizeof times, "%7u", c.count);
        out << "  " << padded(keyName(c.expected, style), 10) << padded(keyName(c.typed, style), 6) << times << "\n";
    }
}

}  // namespace

std::vector<KeyStats> weakestKeys(std::vector<KeyStats> keys, double target) {
    std::stable_sort(keys.begin(), keys.end(), [target](const KeyStats& a, const KeyStats& b) {
        double ca = a.confidenceAt(target), cb = b.confidenceAt(target);
        // Accuracy counts only between equal confidences: 0.80 at 90 % comes before 0.80 at 95 %.
        // The code settles what is still equal, so keys with distinct codes come out the same
        // whatever order they arrive in.
        if (ca != cb) return ca < cb;
        if (a.accuracy != b.accuracy) return a.accuracy < b.accuracy;
        return a.code < b.code;
    });
    return keys;
}

void writeReport(std::ostream& out, const Figures& figures, const std::vector<ReportKey>& keyboard, ReportStyle style,
                 double target) {
    out << painted("zu practice history", Paint::heading, style) << "\n\n";
    if (figures.totals.lines == 0) {
        out << "Nothing recorded yet: every line you type in zu's practice shows up here.\n";
        return;
    }
    writeTotals(out, figures.totals);
    out << "\n";
    writeDayCharts(out, figures.days, style);
    out << "\n" << painted("Keyboard, each key by its confidence", Paint::heading, style) << "\n";
    writeLegend(out, style, target);
    out << "\n";
    writeKeyboard(out, keyboard, figures.keys, style, target);
    // The heading spells out reportedKeys in words, so changing that constant means changing this
    // text.
    out << "\n" << painted("The ten weakest keys", Paint::heading, style) << "\n";
    writeWeakest(out, figures.keys, style, target);
    out << "\n"
        << painted("The ten most frequent confusions, in each key's latest " + std::to_string(confusionWindow) + " presses",
                   Paint::heading, style)
        << "\n";
    writeConfusions(out, figures.confusions, style);
}

}  // namespace zu::history
