// A linear congruential generator returning the top 15 bits of its state.
#include "console/random.h"

namespace zu {
namespace {
std::uint32_t state = 1;
}

void seedRandom(std::uint32_t seed) { state = seed; }

int random() {
    state = state * 214013u + 2531011u;
    return int((state >> 16) & 0x7FFFu);
}

int randomBelow(int n) { return std::int32_t(n * random()) / 32768; }

}  // namespace zu
