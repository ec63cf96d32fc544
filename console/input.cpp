// Ordinary keys, text and number fields, and tones.
#include "console/input.h"

#include "console/console.h"
#include "console/draw.h"
#include "console/key_codes.h"

namespace zu {
namespace {
constexpr int maxDigits = 12;
}  // namespace

// Extended keys arrive as 0 followed by a scan code. Both reads are consumed and the wait goes on,
// so callers see only ordinary keys, and the return value and key carry the same code.
int getKey(Console& console, std::int16_t& key) {
    for (;;) {
        int code = console.readKey();
        if (code == 0) {
            console.readKey();
            continue;
        }
        key = std::int16_t(code);
        return code;
    }
}

int getKey(Console& console) {
    std::int16_t key = 0;
    return getKey(console, key);
}

std::string inputLine(Console& console, std::size_t maxLength) {
    std::string line;
    for (;;) {
        int code = console.readKey();
        bool extended = code == 0;
        if (extended) {
            // The scan code has to be taken here. Left unread, the next pass would treat it as
            // typed text: 72, the up arrow, would be entered as 'H'.
            console.readKey();
        } else if (code == keyEnter) {
            return line;
        } else if (code == keyEsc) {
            // Esc discards what was typed, so the caller cannot tell it from Enter on an empty
            // line.
            return {};
        } else if (code >= firstPrintable && code <= '~' && line.size() < maxLength) {
            console.writeChar(code);
            line += char(code);
        } else if (code == keyBackspace && !line.empty()) {
            eraseLastCell(console);
            line.pop_back();
        }
    }
}

// Entry ends at Enter or as soon as the twelfth digit is typed. No digits give 0.
std::int16_t inputNumber(Console& console, std::int16_t& value) {
    char digits[maxDigits + 1];
    int count = 0;
    int key = 0;
    do {
        key = getKey(console);
        if (key >= '0' && key <= '9') {
            digits[count++] = char(key);
            console.writeChar(key);
        } else if (key == keyBackspace && count > 0) {
            eraseLastCell(console);
            --count;
        }
    } while (count < maxDigits && key != keyEnter);
    std::uint32_t number = 0;
    for (int i = 0; i < count; ++i) number = number * 10u + std::uint32_t(digits[i] - '0');
    // Only the low 16 bits are kept, read as signed: 40000 becomes -25536 and 70000 becomes 4464.
    // Wrapping of the 32-bit sum on long entries does not disturb those bits.
    value = std::int16_t(std::uint16_t(number & 0xFFFFu));
    return value;
}

void beep(Console& console, int frequency, int duration) {
    console.toneOn(frequency);
    console.waitMs(duration);
    console.toneOff();
}

}  // namespace zu
