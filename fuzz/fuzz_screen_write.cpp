// Fuzz target for the screen's write path: any sequence of moves, writes, colours, rectangles and
// drawing helpers keeps the cursor on the screen, and every cell the terminal is asked to draw is a
// printable glyph, never a control code.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/console.h"
#include "console/cp437.h"
#include "console/draw.h"
#include "console/screen_model.h"
#include "console/shown_screen.h"
#include "tests/support/script.h"

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

// Surrogates and values past 0x10FFFF are refused along with the control ranges, because they have
// no valid UTF-8 form to send.
bool printable(char32_t glyph) {
    return glyph >= 0x20 && glyph != 0x7F && !(glyph >= 0x80 && glyph <= 0x9F) && !(glyph >= 0xD800 && glyph <= 0xDFFF) &&
           glyph <= 0x10FFFF;
}

// Hands out the fuzz bytes as operation arguments. Past the end byte() gives 0, so an operation
// begun on the last byte still gets all its arguments.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}
    bool more() const { return at < size; }
    std::uint8_t byte() { return at < size ? data[at++] : 0; }
    std::int16_t word() { return std::int16_t(byte() | (byte() << 8)); }
    std::int32_t number() { return std::int32_t(std::uint32_t(word()) << 16 | std::uint16_t(word())); }
    // A length byte, then at most that many characters. A zero byte ends the text early and is
    // consumed, but the rest of the length is not skipped: 3, 'a', 0, 'b' gives "a" and leaves 'b'
    // to choose the next operation.
    std::string text() {
        std::string out;
        for (std::uint8_t n = byte(); n > 0 && more(); --n) {
            std::uint8_t c = byte();
            if (c == 0) break;
            out += char(c);
        }
        return out;
    }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};

// Performs one operation, chosen by the next byte modulo the number of cases, so a new case needs
// a larger modulus. At least one byte is taken per call, which is what ends the caller's loop.
void apply(zu::Console& console, Input& in) {
    switch (in.byte() % 14) {
        case 0: {
            // Arguments are read into variables first because the order in which call arguments
            // are evaluated is unspecified.
            std::int16_t x = in.word(), y = in.word();
            console.moveTo(x, y);
            break;
        }
        case 1: console.writeChar(in.byte()); break;
        case 2: console.writeString(in.text().c_str()); break;
        case 3: console.setColour(in.word()); break;
        case 4: console.setBackground(in.word()); break;
        case 5: console.setAttribute(in.byte()); break;
        case 6: console.clearScreen(); break;
        case 7: console.setScrolling(in.byte() & 1); break;
        case 8: {
            // The corners are passed on unsorted and unclamped, so reversed and off-screen
            // rectangles are tried too. The text written between save and restore gives the
            // restore something to undo.
            std::int16_t x1 = in.word(), y1 = in.word(), x2 = in.word(), y2 = in.word();
            zu::SavedRect saved = console.saveRect(x1, y1, x2, y2);
            console.writeString(in.text().c_str());
            console.restoreRect(saved);
            break;
        }
        case 9: {
            // Bytes from 128 up turn negative, 0xFF into -1, so coordinates left of and above the
            // screen are covered.
            std::int8_t x1 = std::int8_t(in.byte()), y1 = std::int8_t(in.byte());
            std::int8_t x2 = std::int8_t(in.byte()), y2 = std::int8_t(in.byte());
            zu::drawBox(console, x1, y1, x2, y2);
            break;
        }
        case 10: {
            std::int8_t x = std::int8_t(in.byte()), y = std::int8_t(in.byte());
            zu::clearToRowEnd(console, x, y);
            break;
        }
        case 11: {
            std::int8_t x = std::int8_t(in.byte()), y = std::int8_t(in.byte());
            int n = in.byte();
            zu::showMessageAt(console, x, y, in.text().c_str(), n);
            break;
        }
        case 12: zu::printNumber(console, in.number()); break;
        case 13: zu::echoWrongKey(console, in.word()); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zu::script::Session session;
    zu::Console& console = session.console;
    zu::ShownScreen shown;
    auto present = [&] {
        shown.update(console.screen(), [](int x, int y, const zu::Cell& cell) {
            require(x >= 1 && x <= zu::screenColumns && y >= 1 && y <= zu::screenRows);
            require(printable(zu::cp437ToUnicode(cell.ch)));
        });
    };
    // Checks the starting screen too, and lets the final check hold for an empty input.
    present();
    Input in(data, size);
    while (in.more()) {
        apply(console, in);
        require(console.cursorColumn() >= 1 && console.cursorColumn() <= zu::screenColumns);
        require(console.cursorRow() >= 1 && console.cursorRow() <= zu::screenRows);
        // Presenting after each operation catches a bad cell even when a later operation would
        // overwrite it.
        present();
    }
    // Nothing has changed since the last present, so another update must find no cell to draw.
    require(shown.update(console.screen(), [](int, int, const zu::Cell&) {}) == 0);
    return 0;
}
