// The items as three pieces each (digit, blank and initial, rest of the word) and the key table.
#include "app/menu_screen.h"

#include <cstdint>

#include "console/console.h"
#include "console/draw.h"

namespace zu {
namespace {

constexpr int keyEsc = 27;

struct menuKey {
    char key;
    choice chosen;
};

constexpr menuKey menuKeys[] = {
    {'1', choice::course},   {'C', choice::course},   {'c', choice::course},   {'2', choice::letter},
    {'L', choice::letter},   {'l', choice::letter},   {'3', choice::sentence}, {'S', choice::sentence},
    {'s', choice::sentence}, {'4', choice::text},     {'T', choice::text},     {'t', choice::text},
    {'5', choice::file},     {'F', choice::file},     {'f', choice::file},     {'6', choice::game},
    {'G', choice::game},     {'g', choice::game},     {'7', choice::help},     {'H', choice::help},
    {'h', choice::help},     {'0', choice::exit},     {'E', choice::exit},     {'e', choice::exit},
    {char(keyEsc), choice::exit},
};

struct menuItem {
    int row;
    const char* digit;
    const char* initial;
    const char* rest;
};

constexpr menuItem menuItems[] = {
    {12, "1", " C", "ourse"}, {13, "2", " L", "etter  Practice"}, {14, "3", " S", "entence Practice"},
    {15, "4", " T", "ext  Practice"}, {16, "5", " F", "ile"}, {17, "6", " G", "ame"},
    {18, "7", " H", "elp"}, {19, "0", " E", "xit"},
};

}  // namespace

choice choiceFor(int key) {
    for (const menuKey& k : menuKeys)
        if (std::uint8_t(k.key) == key) return k.chosen;
    return choice::none;
}

void drawMenu(bool gameOn) {
    clearScreen();
    setColour(15);
    drawBox(1, 1, 80, 24);
    setColour(14);
    drawBox(28, 9, 52, 21);
    moveTo(35, 10);
    writeString("Main Menu");
    for (const menuItem& item : menuItems) {
        moveTo(30, item.row);
        if (item.row == 17 && !gameOn) {
            setColour(4);
            writeString("6 Game");
            continue;
        }
        setColour(14);
        writeString(item.digit);
        setColour(13);
        writeString(item.initial);
        setColour(7);
        writeString(item.rest);
    }
}

}  // namespace zu
