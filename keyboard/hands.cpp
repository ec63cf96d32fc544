// The hands: placing the ten fingers, drawing them, and the one blinking finger; the bars themselves
// are Finger's.
#include "keyboard/hands.h"

#include "keyboard/kept_state.h"

namespace zu {

const std::int16_t fingerLength[fingerCount] = {2, 4, 6, 5, 3, 2, 4, 6, 5, 3};

namespace {
constexpr int leftLittle = 4;
constexpr int rightLittle = 9;
constexpr int barSpacing = 2;
}  // namespace

Hands::Hands(std::int16_t lx, std::int16_t ly, std::int16_t rx, std::int16_t ry)
    : leftX(lx), leftY(ly), rightX(rx), rightY(ry) {
    for (int n = leftLittle; n >= 0; --n)
        fingers[n] = new Finger(std::int16_t(leftX + barSpacing * (leftLittle - n)), leftY, fingerLength[n],
                                fingerColour[n]);
    for (int n = rightLittle; n >= spaceFinger; --n)
        fingers[n] = new Finger(std::int16_t(rightX - barSpacing * (rightLittle - n)), rightY, fingerLength[n],
                                fingerColour[n]);
}

Hands::~Hands() {
    for (Finger* f : fingers) delete f;
}

void Hands::drawHands() {
    KeptCursor cursor;
    for (Finger* f : fingers) f->draw();
}

void Hands::lightFinger(std::int16_t n) {
    if (n < 0 || n >= fingerCount) return;
    KeptCursor cursor;
    fingers[litFinger]->draw();
    litFinger = n;
    fingers[n]->drawBlinking();
}

void Hands::unlightFinger() {
    KeptCursor cursor;
    fingers[litFinger]->draw();
}

void Hands::lightFingerFor(std::int16_t c) {
    if (c == ' ') {
        lightFinger(spaceFinger);
        return;
    }
    if (c < firstKeyCode) return;
    int entry = findKeyEntry(c);
    if (entry >= 0) lightFinger(keyTable.keyFinger[entry / 2]);
}

}  // namespace zu
