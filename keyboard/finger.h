// One finger bar of the on-screen hands. A finger keeps the text attribute but moves the cursor, so
// it is drawn only through the hands (hands.h), which put the cursor back.
#pragma once

#include <cstdint>

namespace zu {

class Console;

inline constexpr int barChar = 178;

class Finger {
public:
    Finger() = default;
    Finger(std::int16_t x, std::int16_t y, std::int16_t length, std::int16_t colour);
    void draw(Console& console) const;
    void drawBlinking(Console& console) const;

private:
    void drawIn(Console& console, int colour) const;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t length = 0;
    std::int16_t colour = 0;
};

}  // namespace zu
