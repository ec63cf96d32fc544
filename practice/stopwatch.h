// An accumulating millisecond stopwatch on the console's monotonic clock; a reading is never below
// 25 ms, so rates computed from it stay finite.
#pragma once

#include <cstdint>

namespace zu {

class Console;

class Stopwatch {
public:
    static constexpr std::uint32_t minReadMs = 25;

    explicit Stopwatch(Console& console) : console(&console) {}

    void setElapsed(std::uint32_t ms) { elapsedMs = ms; }
    void start();
    void stop();
    std::uint32_t readMs();
    bool running() const { return isRunning; }

private:
    Console* console;  // a pointer, so that a stopwatch can be assigned
    std::uint32_t elapsedMs = 0;
    std::uint32_t markMs = 0;
    bool isRunning = false;
};

}  // namespace zu
