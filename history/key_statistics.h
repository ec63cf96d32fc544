// What a key's figures mean: presses, misses, the smoothed time of right presses, confidence,
// recent accuracy and confusions. The one definition the report and the drill both use; the
// store only keeps the tallies and hands over recent presses.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "history/practice_entry.h"

namespace zu::history {

// A right press that came this long after the one before is a pause, not a measure of the key.
inline constexpr std::uint32_t pauseLimitMs = 5000;
// The newest line's share of the smoothed time; the older lines keep the rest.
inline constexpr double newestLineWeight = 0.1;
// Accuracy is that of a key's latest presses, so old mistakes stop counting.
inline constexpr int accuracyWindow = 50;
// Confusions are counted over a key's latest presses.
inline constexpr int confusionWindow = 200;
inline constexpr int defaultTargetKeysPerMinute = 175;

// What the history keeps for one expected character, line after line.
struct KeyTally {
    std::uint32_t presses = 0;  // every press where the character was expected, misses included
    std::uint32_t misses = 0;   // presses of another key where it was expected
    std::optional<double> smoothedMs;  // of right presses; none before the first timed one

    bool operator==(const KeyTally&) const = default;
};

// Adds one finished line's presses to the tallies of the characters they expected. Lines must
// come oldest first: the smoothing weighs the newest most.
void foldLine(std::map<int, KeyTally>& tallies, const std::vector<KeyStroke>& strokes);

// Target time over smoothed time: 1 means the key is typed at the target speed; 0 for a key with
// no timed right press yet.
double confidence(const std::optional<double>& smoothedMs, double targetKeysPerMinute = defaultTargetKeysPerMinute);

// Percent of right presses among the newest accuracyWindow of typedNewestFirst (the keys typed
// where code was expected); 0 when there are none.
double recentAccuracy(int code, const std::vector<int>& typedNewestFirst);

// How a key stands, as the keyboards of the report and the drill colour it: below half the
// target, below the target, at or above it; untimed before its first timed right press.
enum class ConfidenceBand { untimed, weak, nearly, confident };
ConfidenceBand bandOf(const std::optional<double>& smoothedMs, double targetKeysPerMinute = defaultTargetKeysPerMinute);

struct KeyStats {
    int code = 0;
    KeyTally tally;
    double accuracy = 0;  // recentAccuracy, percent

    double confidenceAt(double targetKeysPerMinute = defaultTargetKeysPerMinute) const {
        return confidence(tally.smoothedMs, targetKeysPerMinute);
    }
    bool operator==(const KeyStats&) const = default;
};

// Expected x, typed y: how often y came where x was expected in x's latest confusionWindow presses.
struct Confusion {
    int expected = 0;
    int typed = 0;
    std::uint32_t count = 0;

    bool operator==(const Confusion&) const = default;
};

// The confusions of code within its newest confusionWindow presses, most frequent first.
std::vector<Confusion> recentConfusions(int code, const std::vector<int>& typedNewestFirst);
// Most frequent first, then by expected and typed code, so equal counts keep a fixed order.
void sortConfusions(std::vector<Confusion>& confusions);

}  // namespace zu::history
