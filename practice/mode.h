// One practice mode of the main menu: it runs its screens until the learner leaves it, and hands
// over the whole seconds practised, which the menu adds to the time of the run.
#pragma once

#include <cstdint>

namespace zu {

class Mode {
public:
    Mode() = default;
    Mode(const Mode&) = delete;
    Mode& operator=(const Mode&) = delete;
    virtual ~Mode() = default;

    virtual void run() = 0;
    // Whole practice seconds gathered since the previous call.
    virtual std::uint32_t elapsedSeconds() = 0;
};

}  // namespace zu
