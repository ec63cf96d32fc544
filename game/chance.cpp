// One draw scaled to 0-99, so every p from 0 to 100 is an exact percentage of the 32768 values.
#include "game/chance.h"

#include "console/random.h"

namespace zu {

bool chance(Random& random, int p) { return random.below(100) < p; }

}  // namespace zu
