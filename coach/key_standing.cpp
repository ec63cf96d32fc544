// Lookups only; every figure comes from the history's own definitions.
#include "coach/key_standing.h"

#include <algorithm>

namespace zu::coach {

KeyStanding::KeyStanding(const std::vector<history::KeyStats>& stats, double targetKeysPerMinute)
    : targetKeysPerMinute(targetKeysPerMinute) {
    for (const history::KeyStats& key : stats) byCode[key.code] = key;
}

const history::KeyStats* KeyStanding::find(int code) const {
    auto found = byCode.find(code);
    return found == byCode.end() ? nullptr : &found->second;
}

double KeyStanding::confidence(int code) const {
    const history::KeyStats* key = find(code);
    return key ? key->confidenceAt(targetKeysPerMinute) : 0;
}

double KeyStanding::accuracy(int code) const {
    const history::KeyStats* key = find(code);
    return key ? key->accuracy : 0;
}

std::optional<double> KeyStanding::smoothedMs(int code) const {
    const history::KeyStats* key = find(code);
    return key ? key->tally.smoothedMs : std::nullopt;
}

int KeyStanding::keysPerMinute(int code) const {
    std::optional<double> ms = smoothedMs(code);
    // As in confidence: a time of 0 ms is as fast as can be measured.
    return ms ? int(60000.0 / std::max(*ms, 1.0)) : 0;
}

history::ConfidenceBand KeyStanding::band(int code) const { return history::bandOf(smoothedMs(code), targetKeysPerMinute); }

}  // namespace zu::coach
