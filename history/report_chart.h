// The report's charts: one bar a day for keys per minute and for accuracy, oldest day on the
// left, each chart with its scale on the left and the days it covers below.
#pragma once

#include <ostream>
#include <vector>

#include "history/figures.h"
#include "history/report_style.h"

namespace zu::history {

void writeDayCharts(std::ostream& out, const std::vector<DayFigures>& days, ReportStyle style);

}  // namespace zu::history
