// The intro: reads the keyboard (a template file, or one built from the system's keymap), then plays
// a to z on the keyboard and the hands; a waiting key cuts it short and is left for start-up to read.
#include "app/tutor.h"
#include "console/console.h"
#include "console/input.h"
#include "keyboard/hands.h"
#include "keyboard/key_table.h"
#include "keyboard/keyboard.h"

namespace zu {
namespace {
constexpr int keyboardX = 3, keyboardY = 12;
constexpr int handsLeftX = 2, handsRightX = 79, handsBaseY = 23;
constexpr int lettersX = 2, lettersY = 10, typedY = 11;
constexpr PcColour lettersColour = PcColour::lightGreen, typedColour = PcColour::white;
constexpr int toneHz = 400, toneMs = 20;
// The pause after a letter shortens by a millisecond a letter: 123 ms after a, 98 ms after z.
constexpr int pauseBase = 220;

void stopOnKey(Console& console) {
    if (console.keyWaiting()) throw KeyPressed{};
}

}  // namespace

void Tutor::introDemo() {
    Console& console = console_;
    // Building a layout from the system's keymap takes some milliseconds: the invitation first.
    if (files_.keyboard.layout) console.present();
    readKeyTable();

    Keyboard keys(console, keyTable_, keyboardX, keyboardY);
    Hands hands(console, keyTable_, handsLeftX, handsBaseY, handsRightX, handsBaseY);
    stopOnKey(console);
    keys.drawKeys();
    hands.drawHands();
    console.setColour(lettersColour);
    console.moveTo(lettersX, lettersY);
    console.writeString("abcdefghijklmnopqrstuvwxyz");
    console.setColour(typedColour);
    console.moveTo(lettersX, typedY);
    for (int c = 'a'; c <= 'z'; ++c) {
        stopOnKey(console);
        keys.moveHighlight(std::int16_t(c));
        hands.lightFingerFor(std::int16_t(c));
        console.writeChar(c);
        beep(console, toneHz, toneMs);
        stopOnKey(console);
        console.waitMs(pauseBase - c);
    }
    keys.moveHighlight(' ');
    hands.unlightFinger();
}

}  // namespace zu
