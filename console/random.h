// The program's pseudo-random generator: values 0 to 32767 from a seed, the same sequence for the
// same seed on every machine so that tests can rely on it.
#pragma once

#include <cstdint>

namespace zu {

void seedRandom(std::uint32_t seed);
int random();
// n choices from one draw: (n * value) / 32768 in 32-bit arithmetic.
int randomBelow(int n);

}  // namespace zu
