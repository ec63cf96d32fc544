// zu --stats: the whole report on a stream, as text for people or as one JSON object for
// programs. Both show the same figures; the JSON shape is documented in the manual.
#pragma once

#include <ostream>
#include <vector>

#include "history/figures.h"
#include "history/report_keyboard.h"
#include "history/report_style.h"

namespace zu::history {

inline constexpr std::size_t reportedKeys = 10;
inline constexpr std::size_t reportedConfusions = 10;

void writeReport(std::ostream& out, const Figures& figures, const std::vector<ReportKey>& keyboard, ReportStyle style,
                 double targetKeysPerMinute = defaultTargetKeysPerMinute);
void writeJson(std::ostream& out, const Figures& figures, double targetKeysPerMinute = defaultTargetKeysPerMinute);

// The keys in order of weakness: lowest confidence first, then lowest accuracy, then by code.
std::vector<KeyStats> weakestKeys(std::vector<KeyStats> keys, double targetKeysPerMinute);

}  // namespace zu::history
