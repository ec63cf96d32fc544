// A linear congruential generator returning the top 15 bits of its state.
#include "console/random.h"

namespace zu {

int Random::next() {
    state = state * 214013u + 2531011u;
    return int((state >> 16) & 0x7FFFu);
}

int Random::below(int n) { return int(std::int64_t(n) * next() / 32768); }

}  // namespace zu
