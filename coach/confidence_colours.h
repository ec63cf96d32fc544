// The colour of a key on the keyboard between the drill's lines: how the learner stands on it.
#pragma once

#include "coach/key_standing.h"
#include "coach/letters_in_play.h"
#include "console/pc_colour.h"

namespace zu::coach {

inline constexpr PcColour weakColour = PcColour::lightRed;          // below half the target
inline constexpr PcColour nearlyColour = PcColour::yellow;           // below the target
inline constexpr PcColour confidentColour = PcColour::lightGreen;    // at the target or above
inline constexpr PcColour outOfPlayColour = PcColour::darkGrey;

// For a key's character, capital or small: its letter's band when the letter is in play (a
// letter not typed yet is weak), else dark grey.
PcColour confidenceColour(const KeyStanding& keys, const LettersInPlay& letters, int code);

}  // namespace zu::coach
