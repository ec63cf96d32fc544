// Key positions from the key table, drawing the keys and moving the highlight; looking keys up is
// the key table's, the fingers are the hands'.
#include "keyboard/keyboard.h"

#include "console/console.h"
#include "console/cp437.h"
#include "keyboard/kept_state.h"

namespace zu {
namespace {
constexpr int keySpacing = 5;  // columns from one key to the next
constexpr int rowSpacing = 2;  // screen rows from one keyboard row to the next

// Letters are shown on the keys in capitals, everything else as it is. An accented letter is
// shown as its capital only on a key of its own (a lit ü shows Ü, as its key does when drawn):
// beside a second symbol it is what the key types unshifted (é beside 2).
int shownSymbol(const KeyEntry& entry, int code) {
    if (code >= 'a' && code <= 'z') return code - 'a' + 'A';
    return entry.form == 0 ? cp437Capital(code) : code;
}

int indentOfRow(const KeyTable& table, int row) { return row >= 1 && row <= keyRows ? table.rowIndent[row] : 0; }
}  // namespace

Keyboard::Keyboard(Console& console, const KeyTable& table, std::int16_t x, std::int16_t y)
    : console(console), table(table), originX(x), originY(y) {
    for (int i = 0; i < table.usedEntries(); ++i) {
        const KeyEntry& entry = table.entries[i];
        int column = originX + keySpacing * entry.column + indentOfRow(table, entry.row) + (entry.form == 2 ? 1 : 0);
        int row = originY + rowSpacing * entry.row;
        if (!onScreen(column, row)) continue;
        keyPos[i][0] = std::int16_t(column);
        keyPos[i][1] = std::int16_t(row);
    }
}

void Keyboard::drawEach(const std::function<int(int entry)>& colourOf) {
    KeptCursor cursor(console);
    KeptAttribute attr(console);
    for (int i = 0; i < table.usedEntries(); ++i) {
        if (keyPos[i][0] == 0) continue;
        console.moveTo(keyPos[i][0], keyPos[i][1]);
        console.setColour(colourOf(i));
        console.writeChar(shownSymbol(table.entries[i], table.entries[i].code));
    }
}

void Keyboard::drawKeys() {
    drawEach([this](int entry) { return table.keyColour[entry]; });
}

void Keyboard::drawKeysIn(const std::function<int(std::int16_t code)>& colourOf) {
    drawEach([this, &colourOf](int entry) { return colourOf(table.entries[entry].code); });
    litKey = 0;
}

void Keyboard::writeKey(std::int16_t c, bool lit) {
    if (c < firstKeyCode) return;
    int i = table.find(c);
    if (i < 0 || keyPos[i][0] == 0) return;
    KeptCursor cursor(console);
    KeptAttribute attr(console);
    if (lit)
        console.setAttribute(highlightAttr);
    else
        console.setColour(table.keyColour[i]);
    console.moveTo(keyPos[i][0], keyPos[i][1]);
    console.writeChar(shownSymbol(table.entries[i], c));
}

void Keyboard::lightKey(std::int16_t c) { writeKey(c, true); }

void Keyboard::restoreKey(std::int16_t c) { writeKey(c, false); }

void Keyboard::moveHighlight(std::int16_t c) {
    if (c < ' ') return;
    if (c != ' ' && table.find(c) < 0) return;
    restoreKey(litKey);
    if (c == ' ') return;
    litKey = c;
    lightKey(c);
}

}  // namespace zu
