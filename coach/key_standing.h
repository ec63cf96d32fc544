// The key figures the drill decides by, looked up by character: confidence at the learner's
// target, recent accuracy, the smoothed time. What the figures mean is history/key_statistics'.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "history/key_statistics.h"

namespace zu::coach {

class KeyStanding {
public:
    KeyStanding(const std::vector<history::KeyStats>& stats, double targetKeysPerMinute);

    double target() const { return targetKeysPerMinute; }
    // 0 for a key never timed.
    double confidence(int code) const;
    // Percent of the latest presses; 0 for a key never pressed.
    double accuracy(int code) const;
    // The learner's own time for the key; none before its first timed right press.
    std::optional<double> smoothedMs(int code) const;
    // At the smoothed time; 0 for a key never timed.
    int keysPerMinute(int code) const;
    history::ConfidenceBand band(int code) const;

private:
    const history::KeyStats* find(int code) const;

    std::map<int, history::KeyStats> byCode;
    double targetKeysPerMinute;
};

}  // namespace zu::coach
