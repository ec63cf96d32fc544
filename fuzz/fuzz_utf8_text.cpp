// Fuzz target for UTF-8 texts: any bytes convert to the same code page 437 text whether they come
// whole, in two pieces or through the converting stream buffer after a rewind, and no control
// byte appears that was not in the file as itself.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/text_file.h"
#include "console/utf8_text.h"

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

std::string convertedInPieces(const std::string& text, std::size_t cut) {
    zu::Utf8ToCp437 decoder;
    std::string out;
    decoder.convert(text.substr(0, cut), out);
    decoder.convert(text.substr(cut), out);
    decoder.finish(out);
    return out;
}

int controlBytes(const std::string& text) {
    int count = 0;
    for (char c : text) count += (std::uint8_t(c) < 32 || c == 127) ? 1 : 0;
    return count;
}

std::string readAll(std::streambuf& buffer) {
    std::string out;
    for (int c = buffer.sbumpc(); c != std::char_traits<char>::eof(); c = buffer.sbumpc()) out += char(c);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string whole = convertedInPieces(text, text.size());
    require(convertedInPieces(text, size == 0 ? 0 : data[0] % (size + 1)) == whole);
    require(convertedInPieces(text, size / 2) == whole);
    require(controlBytes(whole) == controlBytes(text));
    require(whole.size() <= 3 * text.size());

    std::stringbuf source(text);
    zu::Cp437FromUtf8 buffer;
    buffer.setSource(&source);
    require(readAll(buffer) == whole);
    require(buffer.pubseekpos(0, std::ios_base::in) == std::streampos(0));
    require(readAll(buffer) == whole);
    zu::readsAsUtf8(text);
    return 0;
}
