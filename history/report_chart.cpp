// Bars grow in eighths of a row with the block characters, in whole rows of # in ASCII. The speed
// scale runs from 0 to a round figure above the best day; the accuracy scale from 100% down to
// 80%, or lower when a day was below it, so that the usual differences show.
#include "history/report_chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace zu::history {
namespace {

constexpr int speedRows = 8;
constexpr int accuracyRows = 4;
constexpr double speedStep = 50;
constexpr double accuracyFloor = 80;
constexpr std::array<const char*, 9> eighths{" ", "\u2581", "\u2582", "\u2583", "\u2584", "\u2585", "\u2586", "\u2587", "\u2588"};

struct Chart {
    int rows;
    double bottom;
    double top;
    Paint paint;
    std::string (*label)(double value);  // of the top, the bottom, and the middle of a tall chart
};

std::string plainNumber(double value) { return std::to_string(long(std::lround(value))); }
std::string percent(double value) { return plainNumber(value) + "%"; }

std::string rightAligned(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string trimmed(std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// The cell of a bar of height (in eighths of a row) at row r counted from the top.
std::string cellOf(long eighthsHigh, int row, int rows, ReportStyle style) {
    long below = long(rows - 1 - row) * 8;
    long fill = std::clamp(eighthsHigh - below, 0L, 8L);
    if (style.utf8) return eighths[std::size_t(fill)];
    return fill >= 4 ? "#" : " ";
}

long heightOf(double value, const Chart& chart) {
    double share = std::clamp((value - chart.bottom) / (chart.top - chart.bottom), 0.0, 1.0);
    long height = std::lround(share * chart.rows * 8);
    // A day of practice always shows.
    return std::max(height, 1L);
}

void writeChart(std::ostream& out, const std::vector<DayFigures>& days, const Chart& chart,
                const std::function<double(const DayFigures&)>& valueOf, ReportStyle style) {
    const char* tick = style.utf8 ? "\u2524" : "|";
    const char* axis = style.utf8 ? "\u2502" : "|";
    const char* corner = style.utf8 ? "\u253c" : "+";
    const char* rule = style.utf8 ? "\u2500" : "-";
    std::vector<long> heights;
    for (const DayFigures& day : days) heights.push_back(heightOf(valueOf(day), chart));
    for (int row = 0; row < chart.rows; ++row) {
        bool labelled = row == 0 || (chart.rows == speedRows && row == chart.rows / 2);
        double value = chart.top - (chart.top - chart.bottom) * row / chart.rows;
        std::string line = "  " + rightAligned(labelled ? chart.label(value) : "", 5) + " " + (labelled ? tick : axis);
        std::string bars;
        for (long height : heights) bars += " " + cellOf(height, row, chart.rows, style);
        bars = trimmed(bars);
        out << (bars.empty() ? line : line + painted(bars, chart.paint, style)) << "\n";
    }
    std::string base = "  " + rightAligned(chart.label(chart.bottom), 5) + " " + corner;
    for (std::size_t i = 0; i < days.size(); ++i) base += std::string(rule) + rule;
    out << base << "\n";
}

void writeSpan(std::ostream& out, const std::vector<DayFigures>& days) {
    out << "         " << days.front().date;
    if (days.size() > 1) out << " to " << days.back().date;
    out << ", " << days.size() << (days.size() == 1 ? " day" : " days") << " of practice\n";
}

}  // namespace

void writeDayCharts(std::ostream& out, const std::vector<DayFigures>& days, ReportStyle style) {
    if (days.empty()) return;
    double best = 0, worst = 100;
    for (const DayFigures& day : days) {
        best = std::max(best, day.keysPerMinute());
        worst = std::min(worst, day.accuracy());
    }
    Chart speed{speedRows, 0, std::max(speedStep, std::ceil(best / speedStep) * speedStep), Paint::speedBar, plainNumber};
    Chart accuracy{accuracyRows, std::min(accuracyFloor, std::floor(worst / 10) * 10), 100, Paint::accuracyBar, percent};

    out << painted("Keys per minute, each day of practice (the latest " + std::to_string(reportDays) + ")", Paint::heading, style)
        << "\n";
    writeChart(out, days, speed, [](const DayFigures& d) { return d.keysPerMinute(); }, style);
    writeSpan(out, days);
    out << "\n" << painted("Accuracy, each day of practice", Paint::heading, style) << "\n";
    writeChart(out, days, accuracy, [](const DayFigures& d) { return d.accuracy(); }, style);
    writeSpan(out, days);

    const DayFigures& last = days.back();
    char figures[96];
    std::snprintf(figures, sizeof figures, "%.0f keys per minute, %.1f%% accuracy", last.keysPerMinute(), last.accuracy());
    out << "\nLatest day, " << last.date << ": " << figures << "\n";
}

}  // namespace zu::history
