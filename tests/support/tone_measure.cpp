// A rising crossing is the first positive sample after a negative one, zeros between them skipped,
// so the silent ends of a ramped tone do not count as crossings.
#include "tests/support/tone_measure.h"

#include <cstdlib>

namespace zu::tonemeasure {

double frequency(std::span<const std::int16_t> samples, int rate) {
    long first = -1;
    long last = -1;
    int crossings = 0;
    bool negative = false;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (samples[i] == 0) continue;
        if (negative && samples[i] > 0) {
            if (first < 0) first = long(i);
            last = long(i);
            ++crossings;
        }
        negative = samples[i] < 0;
    }
    if (crossings < 2) return 0;
    return double(crossings - 1) * rate / double(last - first);
}

int peak(std::span<const std::int16_t> samples) {
    int highest = 0;
    for (std::int16_t s : samples)
        if (std::abs(int(s)) > highest) highest = std::abs(int(s));
    return highest;
}

std::vector<std::span<const std::int16_t>> bursts(std::span<const std::int16_t> samples, std::size_t gap) {
    std::vector<std::span<const std::int16_t>> found;
    std::size_t start = 0;
    std::size_t lastSound = 0;
    bool inBurst = false;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (samples[i] != 0) {
            if (!inBurst) start = i;
            inBurst = true;
            lastSound = i;
        } else if (inBurst && i - lastSound >= gap) {
            found.push_back(samples.subspan(start, lastSound + 1 - start));
            inBurst = false;
        }
    }
    if (inBurst) found.push_back(samples.subspan(start, lastSound + 1 - start));
    return found;
}

}  // namespace zu::tonemeasure
