// The arithmetic of the key figures: a line's mean time per key folded into an exponential
// smoothing, and counts over a key's latest presses.
#include "history/key_statistics.h"

#include <algorithm>

namespace zu::history {
namespace {

// One key's timed right presses within a single line. An entry is made only when a press is added
// to it, so count is at least 1 where foldLine divides by it.
struct LineTimes {
    double sumMs = 0;
    int count = 0;
};

}  // namespace

void foldLine(std::map<int, KeyTally>& tallies, const std::vector<KeyStroke>& strokes) {
    std::map<int, LineTimes> times;
    for (const KeyStroke& stroke : strokes) {
        if (stroke.expected == noExpected) continue;
        KeyTally& tally = tallies[stroke.expected];
        ++tally.presses;
        // A miss counts as a press but adds no time; a right press after too long a gap counts
        // too, yet stays out of the mean.
        if (stroke.typed != stroke.expected) {
            ++tally.misses;
        } else if (stroke.gapMs <= pauseLimitMs) {
            LineTimes& line = times[stroke.expected];
            line.sumMs += stroke.gapMs;
            ++line.count;
        }
    }
    for (const auto& [code, line] : times) {
        double mean = line.sumMs / line.count;
        std::optional<double>& smoothed = tallies[code].smoothedMs;
        // The first timed line sets the value outright. After that, 200 ms smoothed and a line
        // mean of 300 give 0.9 * 200 + 0.1 * 300 = 210, however many presses the line had.
        smoothed = smoothed ? (1 - newestLineWeight) * *smoothed + newestLineWeight * mean : mean;
    }
}

double confidence(const std::optional<double>& smoothedMs, double targetKeysPerMinute) {
    if (!smoothedMs || targetKeysPerMinute <= 0) return 0;
    // A right press timed at 0 ms (two keys in one read) is as fast as can be measured.
    double ms = std::max(*smoothedMs, 1.0);
    // At 175 keys per minute a key has about 343 ms, so one smoothed at 686 ms scores about 0.5.
    return (60000.0 / targetKeysPerMinute) / ms;
}

ConfidenceBand bandOf(const std::optional<double>& smoothedMs, double targetKeysPerMinute) {
    if (!smoothedMs) return ConfidenceBand::untimed;
    // A target of 0 or less gives confidence 0, so a timed key then lands in weak, not untimed.
    double value = confidence(smoothedMs, targetKeysPerMinute);
    if (value < 0.5) return ConfidenceBand::weak;
    if (value < 1) return ConfidenceBand::nearly;
    return ConfidenceBand::confident;
}

double recentAccuracy(int code, const std::vector<int>& typedNewestFirst) {
    // With fewer presses than the window, the percentage is of those there are: 9 right of 10
    // gives 90.
    std::size_t count = std::min(typedNewestFirst.size(), std::size_t(accuracyWindow));
    if (count == 0) return 0;
    std::size_t right = std::size_t(std::count(typedNewestFirst.begin(), typedNewestFirst.begin() + long(count), code));
    return 100.0 * double(right) / double(count);
}

std::vector<Confusion> recentConfusions(int code, const std::vector<int>& typedNewestFirst) {
    std::size_t count = std::min(typedNewestFirst.size(), std::size_t(confusionWindow));
    std::map<int, std::uint32_t> byTyped;
    for (std::size_t i = 0; i < count; ++i)
        if (typedNewestFirst[i] != code) ++byTyped[typedNewestFirst[i]];
    std::vector<Confusion> out;
    for (const auto& [typed, n] : byTyped) out.push_back(Confusion{code, typed, n});
    // The map yields ascending typed codes, so the counts still need ordering.
    sortConfusions(out);
    return out;
}

void sortConfusions(std::vector<Confusion>& confusions) {
    std::sort(confusions.begin(), confusions.end(), [](const Confusion& a, const Confusion& b) {
        if (a.count != b.count) return a.count > b.count;
        if (a.expected != b.expected) return a.expected < b.expected;
        return a.typed < b.typed;
    });
}

}  // namespace zu::history
