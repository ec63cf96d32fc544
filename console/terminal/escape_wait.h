// How long the terminal device waits for the rest of a key whose first bytes have come: ESCDELAY
// milliseconds after a lone Esc, as curses programs read it, and longer for a sequence already
// begun, whose rest a slow link may bring late but which is no key by itself.
#pragma once

#include "console/key_decoder.h"

namespace zu::terminal {

inline constexpr int defaultEscapeDelayMs = 10;  // as tmux waits by default
inline constexpr int sequenceRestMs = 50;

// ESCDELAY's value: a whole number of milliseconds up to ten seconds; anything else, or nothing,
// gives the default.
int escapeDelayMs(const char* setting);

// The wait for the rest of the key the decoder holds.
int restWaitMs(const KeyDecoder& decoder, int escapeDelay);

}  // namespace zu::terminal
