// An accumulating millisecond stopwatch on the device's monotonic clock; a reading is never below
// 25 ms, so rates computed from it stay finite.
#pragma once

#include <cstdint>

namespace zu {

class Stopwatch {
public:
    static constexpr std::uint32_t minReadMs = 25;

    void setElapsed(std::uint32_t ms) { elapsedMs = ms; }
    void start();
    void stop();
    std::uint32_t readMs();
    bool running() const { return stopped == 0; }

private:
    std::uint32_t elapsedMs = 0;
    std::uint32_t markMs = 0;
    std::int16_t stopped = 1;
};

}  // namespace zu
