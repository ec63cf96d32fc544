// What the drill's next line practises: the focus letter, or on every third line a pair of
// letters the learner keeps confusing, side by side.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "coach/key_standing.h"
#include "coach/letters_in_play.h"
#include "history/key_statistics.h"

namespace zu::coach {

// A confusion counts once it came this often within the expected letter's latest presses.
inline constexpr std::uint32_t confusionThreshold = 5;
inline constexpr std::size_t contrastEvery = 3;

// The most frequent confusion with both letters in play, seen at least confusionThreshold times.
// confusions: most frequent first, as the history gives them.
std::optional<history::Confusion> confusionToContrast(const std::vector<history::Confusion>& confusions,
                                                     const LettersInPlay& letters);

struct LinePlan {
    char focus = 'a';
    std::optional<history::Confusion> contrast;
};

// lineNumber counts the lines of a run from 1.
LinePlan planLine(std::size_t lineNumber, const LettersInPlay& letters, const KeyStanding& keys,
                  const std::vector<history::Confusion>& confusions);

}  // namespace zu::coach
