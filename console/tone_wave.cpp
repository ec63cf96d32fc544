// Sine samples under a ramp-up, hold, ramp-down envelope that is zero at the first and last sample.
#include "console/tone_wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zu {

long toneSamples(int ms, int rate) {
    if (ms <= 0 || rate <= 0) return 0;
    return long((std::int64_t(ms) * rate + 500) / 1000);
}

void fillTone(std::span<std::int16_t> out, const ToneShape& shape, long first, long total) {
    bool audible = shape.hz > 0 && shape.rate > 0 && shape.hz < shape.rate / 2 && shape.amplitude > 0;
    double peak = std::min(shape.amplitude, 32767);
    long last = total - 1;
    long fade = std::max(1L, std::min(shape.fadeSamples, last / 2));
    for (std::size_t k = 0; k < out.size(); ++k) {
        long i = first + long(k);
        if (!audible || i < 0 || i > last) {
            out[k] = 0;
            continue;
        }
        double envelope = std::min({1.0, double(i) / double(fade), double(last - i) / double(fade)});
        // The phase from whole cycles dropped exactly, so a long tone keeps its pitch and precision.
        long step = long(std::int64_t(i) * shape.hz % shape.rate);
        double wave = std::sin(2.0 * std::numbers::pi * double(step) / double(shape.rate));
        out[k] = std::int16_t(std::lround(peak * envelope * wave));
    }
}

}  // namespace zu
