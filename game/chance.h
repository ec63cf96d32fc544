// The game's percentage test on the program's pseudo-random generator.
#pragma once

namespace zu {

// True with probability p percent: never for p <= 0, always for p >= 100. Draws one number.
bool chance(int p);

}  // namespace zu
