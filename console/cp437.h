// Code page 437, the PC character set: the glyph of every byte as a Unicode code point, and the way
// back for typed characters.
#pragma once

#include <cstdint>

namespace zu {

char32_t cp437ToUnicode(std::uint8_t byte);
// The byte whose glyph is code, or -1 when code page 437 has none.
int unicodeToCp437(char32_t code);
// The capital of a letter whose capital the code page holds too (a-z, ç ü é ä å æ ö ñ); any other
// code as it is.
int cp437Capital(int code);

}  // namespace zu
