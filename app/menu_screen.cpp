// The items as three pieces each: digit, blank and initial, rest of the word.
#include "app/menu_screen.h"

#include "console/console.h"
#include "console/draw.h"

namespace zu {
namespace {

// Split because each piece has its own colour; the initial carries the blank before it, so "1", "
// C" and "ourse" read as "1 Course".
struct MenuItem {
    int row;
    const char* digit;
    const char* initial;
    const char* rest;
};

// Rows 12 to 19 lie inside the inner frame that drawMenu draws from row 9 to row 21. The digits
// and initials must be kept in step by hand with the keys in MenuSession's items.
constexpr MenuItem menuItems[] = {
    {12, "1", " C", "ourse"}, {13, "2", " L", "etter  Practice"}, {14, "3", " S", "entence Practice"},
    {15, "4", " T", "ext  Practice"}, {16, "5", " F", "ile"}, {17, "6", " G", "ame"},
    {18, "7", " H", "elp"}, {19, "0", " E", "xit"},
};

}  // namespace

void drawMenu(Console& console, bool gameOn) {
    console.clearScreen();
    console.setColour(PcColour::white);
    drawBox(console, 1, 1, 80, 24);
    console.setColour(PcColour::yellow);
    drawBox(console, 28, 9, 52, 21);
    console.moveTo(35, 10);
    console.writeString("Main Menu");
    for (const MenuItem& item : menuItems) {
        console.moveTo(30, item.row);
        // Game is recognised by its row, so moving it in the table means changing this test too.
        if (item.row == 17 && !gameOn) {
            console.setColour(PcColour::red);
            console.writeString("6 Game");
            continue;
        }
        console.setColour(PcColour::yellow);
        console.writeString(item.digit);
        console.setColour(PcColour::lightMagenta);
        console.writeString(item.initial);
        console.setColour(PcColour::lightGrey);
        console.writeString(item.rest);
    }
}

}  // namespace zu
