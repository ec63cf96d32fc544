// Measurements of recorded tone samples for the tone tests: pitch from zero crossings, peak, and
// where the sound is.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zu::tonemeasure {

// The frequency from the rising zero crossings: whole cycles between the first and the last one;
// 0 when there are fewer than two.
double frequency(std::span<const std::int16_t> samples, int rate);
int peak(std::span<const std::int16_t> samples);
// The stretches of sound, from a non-zero sample to the last before a run of at least gap zeros.
std::vector<std::span<const std::int16_t>> bursts(std::span<const std::int16_t> samples, std::size_t gap);

}  // namespace zu::tonemeasure
