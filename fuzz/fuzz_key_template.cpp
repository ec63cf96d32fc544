// Fuzz target for the keyboard template: any bytes read as a template keep the key table within its
// 52 keys, give every key a finger 0-9 or none, and the keyboard and hands built from it draw only
// on the screen, whatever key or finger is lit.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "console/console.h"
#include "console/screen_model.h"
#include "keyboard/hands.h"
#include "keyboard/key_table.h"
#include "keyboard/keyboard.h"
#include "tests/support/script.h"

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

void requireCursorOnScreen(const zu::Console& console) {
    require(console.cursorColumn() >= 1 && console.cursorColumn() <= zu::screenColumns);
    require(console.cursorRow() >= 1 && console.cursorRow() <= zu::screenRows);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zu::script::Session session;
    zu::Console& console = session.console;
    zu::KeyTable table;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    table.read(in);

    require(table.keyCount >= 0 && table.keyCount <= zu::maxKeyEntries && table.keyCount % 2 == 0);
    for (int k = 0; k < table.keyCount / 2; ++k) {
        require(table.keyFinger[k] == zu::noFinger || (table.keyFinger[k] >= 0 && table.keyFinger[k] < zu::fingerCount));
        const zu::KeyEntry& first = table.entries[2 * k];
        const zu::KeyEntry& second = table.entries[2 * k + 1];
        require(first.row >= 1 && first.row <= zu::keyRows && first.row == second.row && first.column == second.column);
        require((first.form == 0 && second.form == 0) || (first.form == 1 && second.form == 2));
    }

    zu::Keyboard keys(console, table, 10, 4);
    for (int i = 0; i < table.keyCount; ++i) {
        require(keys.column(i) == 0 || (keys.column(i) >= 1 && keys.column(i) <= zu::screenColumns));
        require(keys.column(i) == 0 || (keys.row(i) >= 1 && keys.row(i) <= zu::screenRows));
    }
    zu::Hands hands(console, table, 10, 22, 50, 22);
    keys.drawKeys();
    hands.drawHands();
    requireCursorOnScreen(console);
    for (int c = -1; c <= 256; ++c) {
        keys.moveHighlight(std::int16_t(c));
        hands.lightFingerFor(std::int16_t(c));
        requireCursorOnScreen(console);
    }
    for (int f = -2; f <= zu::fingerCount + 1; ++f) {
        hands.lightFinger(std::int16_t(f));
        requireCursorOnScreen(console);
    }
    hands.unlightFinger();
    requireCursorOnScreen(console);
    return 0;
}
