// The letters the drill uses: the most common ones first, one more each time the learner types
// every letter in play both fast and accurately, and the focus among them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "coach/key_standing.h"

namespace zu::coach {

inline constexpr std::size_t startingLetterCount = 6;
// Both must hold for every letter in play before another comes in: speed alone is not enough.
inline constexpr double unlockConfidence = 1.0;
inline constexpr double unlockAccuracy = 95.0;

// A set of letters a-z as bits, a in bit 0.
using LetterMask = std::uint32_t;
LetterMask maskOf(char letter);
LetterMask maskOf(const std::string& letters);

class LettersInPlay {
public:
    // byFrequency: the letters most common first (any left out follow in alphabet order).
    // stored: the letters in play as an earlier run left them, read from a file and so anything;
    // its letters a-z are kept in their order, each once, and topped up to the starting count.
    LettersInPlay(const std::string& byFrequency, const std::optional<std::string>& stored);

    // In the order they came into play.
    const std::string& letters() const { return inPlay; }
    LetterMask mask() const { return maskOf(inPlay); }
    bool holds(char letter) const;

    // Every letter in play at the unlock confidence and accuracy.
    bool readyForMore(const KeyStanding& keys) const;
    // The most common letter not in play comes in last; none when all 26 are in.
    std::optional<char> addNext();
    // The letter in play with the lowest confidence now; of equals, the one that came first.
    char focus(const KeyStanding& keys) const;

private:
    std::string byFrequency;
    std::string inPlay;
};

}  // namespace zu::coach
