// The two on-screen hands: ten finger bars, one of them highlighted. The hands leave the cursor
// where it was; a finger alone moves it, so fingers are drawn only through the hands.
#pragma once

#include <cstdint>

#include "keyboard/key_table.h"

namespace zu {

inline constexpr int barChar = 178;
extern const std::int16_t fingerLength[fingerCount];

class finger {
public:
    finger(std::int16_t x, std::int16_t y, std::int16_t length, std::int16_t colour);
    void draw();
    void drawBlinking();

private:
    void drawIn(int colour);
    std::int16_t x;
    std::int16_t y;
    std::int16_t length;
    std::int16_t colour;
};

class bipalm {
public:
    bipalm(std::int16_t leftX, std::int16_t leftY, std::int16_t rightX, std::int16_t rightY);
    ~bipalm();
    bipalm(const bipalm&) = delete;
    bipalm& operator=(const bipalm&) = delete;

    void drawHands();
    void lightFinger(std::int16_t n);
    void unlightFinger();
    void lightFingerFor(std::int16_t c);
    std::int16_t lit() const { return litFinger; }

private:
    finger* fingers[fingerCount];
    std::int16_t leftX;
    std::int16_t leftY;
    std::int16_t rightX;
    std::int16_t rightY;
    std::int16_t litFinger = spaceFinger;
};

}  // namespace zu
