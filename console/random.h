// The run's pseudo-random generator: values 0 to 32767 from a seed, the same sequence for the same
// seed on every machine so that tests can rely on it.
#pragma once

#include <cstdint>

namespace zu {

class Random {
public:
    void seed(std::uint32_t seed) { state = seed; }
    int next();
    // n choices from one draw: (n * value) / 32768, worked out in 64 bits so that any n fits.
    int below(int n);

private:
    std::uint32_t state = 1;
};

}  // namespace zu
