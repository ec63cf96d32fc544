// Thirty bits from two draws, reduced by remainder: for the counts in play the bias is far below
// anything a learner could notice.
#include "coach/pick.h"

#include "console/random.h"

namespace zu::coach {

std::size_t pickBelow(Random& random, std::size_t n) {
    if (n == 0) return 0;
    std::size_t high = std::size_t(random.next());
    std::size_t wide = (high << 15) | std::size_t(random.next());
    return wide % n;
}

}  // namespace zu::coach
