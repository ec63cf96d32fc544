// The samples of a short tone: a sine wave with a straight ramp at each end, so that the sound
// starts and stops without a click. Pure, so any sound backend can use it and tests can measure it.
#pragma once

#include <cstdint>
#include <span>

namespace zu {

struct ToneShape {
    int hz = 0;           // at or below 0, or at or above half the rate: silence
    int rate = 0;         // samples per second
    int amplitude = 0;    // peak sample value, 0 to 32767
    long fadeSamples = 0; // length of each ramp; a tone shorter than two ramps ramps half-way
};

// The number of samples in ms milliseconds at rate, to the nearest sample.
long toneSamples(int ms, int rate);

// Fills out with samples first, first + 1, ... of a tone total samples long, so a long tone can be
// made in pieces. Samples past the end of the tone are silence.
void fillTone(std::span<std::int16_t> out, const ToneShape& shape, long first, long total);

}  // namespace zu
