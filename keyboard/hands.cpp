// The hands: placing the ten fingers, drawing them, and the one blinking finger; the bars themselves
// are Finger's.
#include "keyboard/hands.h"

#include "keyboard/kept_state.h"

namespace zu {

// Places ten finger bars for two hands and keeps track of the lit one. The constructor fixes
// positions, lengths and colours; lightFingerFor finds a character's finger through the key table
// and passes it to lightFinger, which moves the blinking. Drawing a finger moves the cursor, so
// the methods that draw hold a KeptCursor.
const std::int16_t fingerLength[fingerCount] = {2, 4, 6, 5, 3, 2, 4, 6, 5, 3};

namespace {
constexpr int leftLittle = 4;
constexpr int rightLittle = 9;
constexpr int barSpacing = 2;
}  // namespace

Hands::Hands(Console& console, const KeyTable& table, std::int16_t leftX, std::int16_t leftY, std::int16_t rightX,
             std::int16_t rightY)
    : console(console), table(table) {
    // Lower numbers go right: finger 4 stands at leftX, finger 0 at leftX + 8.
    for (int n = leftLittle; n >= 0; --n)
        fingers[n] = Finger(std::int16_t(leftX + barSpacing * (leftLittle - n)), leftY, fingerLength[n],
                            table.fingerColour[n]);
    for (int n = rightLittle; n >= spaceFinger; --n)
        fingers[n] = Finger(std::int16_t(rightX - barSpacing * (rightLittle - n)), rightY, fingerLength[n],
                            table.fingerColour[n]);
}

void Hands::drawHands() {
    KeptCursor cursor(console);
    for (const Finger& f : fingers) f.draw(console);
}

void Hands::lightFinger(std::int16_t n) {
    if (n < 0 || n >= fingerCount) return;
    KeptCursor cursor(console);
    // The old finger is drawn steady first, so relighting the same one still ends blinking.
    fingers[litFinger].draw(console);
    litFinger = n;
    fingers[n].drawBlinking(console);
}

void Hands::unlightFinger() {
    KeptCursor cursor(console);
    fingers[litFinger].draw(console);
}

void Hands::lightFingerFor(std::int16_t c) {
    if (c == ' ') {
        lightFinger(spaceFinger);
        return;
    }
    if (c < firstKeyCode) return;
    int entry = table.find(c);
    // A key has two entries, so entries 6 and 7 both give key 3. A character not found leaves the
    // light where it is.
    if (entry >= 0) lightFinger(table.keyFinger[entry / 2]);
}

}  // namespace zu
