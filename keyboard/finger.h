// One finger bar of the on-screen hands. A finger keeps the text attribute but moves the cursor, so
// it is drawn only through the hands (hands.h), which put the cursor back.
#pragma once

#include <cstdint>

namespace zu {

inline constexpr int barChar = 178;

class Finger {
public:
    Finger(std::int16_t x, std::int16_t y, std::int16_t length, std::int16_t colour);
    void draw();
    void drawBlinking();

private:
    void drawIn(int colour);
    std::int16_t x;
    std::int16_t y;
    std::int16_t length;
    std::int16_t colour;
};

}  // namespace zu
