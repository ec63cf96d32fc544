// The colour of a key on the keyboard between the drill's lines: how the learner stands on it.
#pragma once

#include "coach/key_standing.h"
#include "coach/letters_in_play.h"

namespace zu::coach {

inline constexpr int weakColour = 12;       // light red: below half the target
inline constexpr int nearlyColour = 14;     // yellow: below the target
inline constexpr int confidentColour = 10;  // light green: at the target or above
inline constexpr int outOfPlayColour = 8;   // dark grey

// For a key's character, capital or small: its letter's band when the letter is in play (a
// letter not typed yet is weak), else dark grey.
int confidenceColour(const KeyStanding& keys, const LettersInPlay& letters, int code);

}  // namespace zu::coach
