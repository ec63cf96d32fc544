// Text files written in UTF-8 turned into the code page 437 bytes the screens hold: which files
// count as UTF-8, and the conversion a piece at a time. Opening and reading files is left to the
// stream in app/text_file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zu {

// How much of a file's start decides whether it is read as UTF-8.
inline constexpr std::size_t utf8SniffBytes = 64 * 1024;

// True when head is valid UTF-8 throughout (a sequence cut by its end allowed) and holds at least
// one multi-byte sequence; any other text is read byte for byte.
bool readsAsUtf8(std::string_view head);

// The code page 437 text for one character: its own byte where the code page has it, the ASCII
// form of typographic quotes, dashes, the ellipsis and non-breaking spaces, else "?".
std::string_view cp437TextFor(char32_t code);

// Decodes a UTF-8 text given in pieces of any size. A sequence cut by the end of a piece waits
// for the next one; an invalid sequence becomes one "?" for each of its longest valid starts; a
// byte-order mark opening the text is dropped.
class Utf8ToCp437 {
public:
    void convert(std::string_view piece, std::string& out);
    // The end of the text: a sequence still cut there becomes "?".
    void finish(std::string& out);
    // Back to the start of a text, where a byte-order mark is dropped again.
    void reset();

private:
    std::size_t convertOne(std::string_view bytes, bool atEnd, std::string& out);

    std::string pending;  // the start of a sequence cut by the end of the last piece
    bool atTextStart = true;
};

}  // namespace zu
