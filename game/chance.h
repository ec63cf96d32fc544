// The game's percentage test on the run's pseudo-random generator.
#pragma once

namespace zu {

class Random;

// True with probability p percent: never for p <= 0, always for p >= 100. Draws one number.
bool chance(Random& random, int p);

}  // namespace zu
