// The two on-screen hands: ten finger bars, one of them highlighted. The hands leave the cursor
// where it was and find a character's finger through the key table.
#pragma once

#include <array>
#include <cstdint>

#include "keyboard/finger.h"
#include "keyboard/key_table.h"

namespace zu {

class Console;

extern const std::int16_t fingerLength[fingerCount];

class Hands {
public:
    // The fingers take their colours from the table as it stands now.
    Hands(Console& console, const KeyTable& table, std::int16_t leftX, std::int16_t leftY, std::int16_t rightX,
          std::int16_t rightY);

    void drawHands();
    // A number outside 0-9 (a key the template gave no finger) changes nothing.
    void lightFinger(std::int16_t n);
    void unlightFinger();
    void lightFingerFor(std::int16_t c);
    std::int16_t lit() const { return litFinger; }

private:
    Console& console;
    const KeyTable& table;
    std::array<Finger, fingerCount> fingers;
    std::int16_t litFinger = spaceFinger;
};

}  // namespace zu
