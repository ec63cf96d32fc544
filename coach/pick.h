// Choices among many on the run's generator, whose draws have only 15 bits: two draws make one
// choice, so every word of a large dictionary can come up.
#pragma once

#include <cstddef>

namespace zu {
class Random;
}

namespace zu::coach {

// 0 to n - 1 for n from 1 to 2^30; 0 for n of 0.
std::size_t pickBelow(Random& random, std::size_t n);

}  // namespace zu::coach
