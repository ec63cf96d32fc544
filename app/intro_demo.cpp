// The intro: reads the keyboard template, then plays a to z on the keyboard and the hands; a waiting
// key cuts it short and is left for the start-up to read.
#include <fstream>
#include <string>

#include "app/open_file.h"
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
constexpr int lettersColour = 10, typedColour = 15;
constexpr int toneHz = 400, toneMs = 20;
// The pause after a letter shortens by a millisecond a letter: 123 ms after a, 98 ms after z.
constexpr int pauseBase = 220;
constexpr int errorX = 10, errorY = 10;

void stopOnKey() {
    if (keyWaiting()) throw KeyPressed{};
}

[[noreturn]] void cannotOpen(const char* name) {
    std::string message = std::string("Error: ") + name + " can not open keyboard template --Quit now";
    moveTo(errorX, errorY);
    writeString(message.c_str());
    endProgram(1, message);
}
}  // namespace

void Tutor::introDemo() {
    std::ifstream templateFile;
    if (!openRegularFile(templateFile, keyTemplateFileName)) cannotOpen(keyTemplateFileName);
    readKeyTemplate(templateFile);
    templateFile.close();

    Keyboard keys(keyboardX, keyboardY);
    Hands hands(handsLeftX, handsBaseY, handsRightX, handsBaseY);
    stopOnKey();
    keys.drawKeys();
    hands.drawHands();
    setColour(lettersColour);
    moveTo(lettersX, lettersY);
    writeString("abcdefghijklmnopqrstuvwxyz");
    setColour(typedColour);
    moveTo(lettersX, typedY);
    for (int c = 'a'; c <= 'z'; ++c) {
        stopOnKey();
        keys.moveHighlight(std::int16_t(c));
        hands.lightFingerFor(std::int16_t(c));
        writeChar(c);
        beep(toneHz, toneMs);
        stopOnKey();
        waitMs(pauseBase - c);
    }
    keys.moveHighlight(' ');
    hands.unlightFinger();
}

}  // namespace zu
