// UTF-8 is checked as the terminal would decode it: no overlong forms, no surrogates, nothing past
// U+10FFFF, so a byte kept is a byte of one whole character.
#include "console/terminal_text.h"

#include <cstdint>
#include <cstdio>

namespace zu {
namespace {

// The length of the valid UTF-8 character of a printable code point at the start of bytes, or 0.
std::size_t printableSequence(std::string_view bytes) {
    const auto byte = [&bytes](std::size_t i) { return std::uint8_t(bytes[i]); };
    std::uint8_t lead = byte(0);
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || bytes.size() < length) return 0;
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return code >= 0xA0 ? length : 0;
}

}  // namespace

std::string terminalSafe(std::string_view text) {
    std::string safe;
    safe.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::uint8_t c = std::uint8_t(text[at]);
        if (c >= 0x20 && c < 0x7F) {
            safe += char(c);
            ++at;
        } else if (std::size_t length = c >= 0x80 ? printableSequence(text.substr(at)) : 0) {
            safe.append(text.substr(at, length));
            at += length;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", unsigned(c));
            safe += escaped;
            ++at;
        }
    }
    return safe;
}

}  // namespace zu
