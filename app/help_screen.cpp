// 23 fixed rows from screen row 2, column 2, in white; empty rows keep the cleared screen.
#include "app/help_screen.h"

#include "console/console.h"

namespace zu {
namespace {

// Writes a fixed page of typing advice, one array entry to a screen row.
constexpr const char* helpRows[23] = {
    "                        HELP  (for QWERTY English keyboard)",
    "",
    "1. Use all your fingers to type. With your fingers curved and positioned",
    "upright, place your fingers on the home keys \"A S D F J K L ;\"; Place your",
    "thumbs slightly above the space bar.",
    "2. Hit the keys with your tips gently; Use one of your thumbs to press the",
    "space bar; Use your right little finger to press Enter, then return the",
    "finger to the typing position.",
    "3. To type a upper case character, press Shift with the little finger of",
    "one hand, while it is fully pressed, strike the letter key using a finger of",
    "the other hand, then release the Shift key.",
    "4. Always make your fingers are on the home keys after striking keys out of",
    "home.",
    "5. Never look at the keyboard. Try your best not to look at the virtual",
    "keyboard and palms, unless you forget the key location or which finger",
    "should be used.",
    "",
    "* Any time you can press the Esc key to go back to the previous status.",
    "* When you press the first character in practice, the stopwatch starts to",
    "run.",
    "* You may use the Backspace to delete.",
    "",
    "                      Press any key to continue",
};

}  // namespace

// Neither clears the screen nor waits for a key, though the last row asks for one; both are up to
// the caller.
void showHelp(Console& console) {
    console.setColour(PcColour::white);
    // The bound repeats the array's size, so the two must change together. Entry 0 goes to row 2
    // and entry 22 to row 24, the last row of the smallest window the command line's help allows,
    // so a further row would not fit there.
    for (int i = 0; i < 23; ++i) {
        console.moveTo(2, i + 2);
        console.writeString(helpRows[i]);
    }
}

}  // namespace zu
