// The choice is made once, at open, from the first 64 KiB; a file that cannot be read that far
// is read byte for byte, as it always was.
#include "app/text_file.h"

#include "app/open_file.h"

namespace zu {
namespace {
constexpr std::streamsize readPiece = 4096;
}  // namespace

// Also called with null to detach, and by seekpos to start over. The buffer does not own its
// source. Clearing the get area makes the next read go through underflow, and the decoder is reset
// so that no state of the earlier text carries over.
void Cp437FromUtf8::setSource(std::streambuf* bytes) {
    source = bytes;
    decoder.reset();
    converted.clear();
    sourceEnded = false;
    setg(nullptr, nullptr, nullptr);
}

Cp437FromUtf8::int_type Cp437FromUtf8::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    setg(nullptr, nullptr, nullptr);
    converted.clear();
    char raw[readPiece];
    // A piece may convert to nothing, and an empty result would be taken for the end of the file,
    // so reading goes on until there is a character or the source ends.
    while (converted.empty() && !sourceEnded) {
        std::streamsize got = source ? source->sgetn(raw, readPiece) : 0;
        if (got > 0) {
            decoder.convert(std::string_view(raw, std::size_t(got)), converted);
        } else {
            // Runs once per pass: with sourceEnded set, later calls return eof without asking the
            // source again.
            decoder.finish(converted);
            sourceEnded = true;
        }
    }
    if (converted.empty()) return traits_type::eof();
    // The get area points into converted, so that string must not change before setg is called
    // again.
    setg(converted.data(), converted.data(), converted.data() + converted.size());
    return traits_type::to_int_type(*gptr());
}

Cp437FromUtf8::pos_type Cp437FromUtf8::seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) {
    // Converted offsets do not match source offsets. Even a query of the current position, offset
    // 0 from cur, fails.
    if (off != 0 || dir != std::ios_base::beg) return pos_type(off_type(-1));
    return seekpos(pos_type(0), which);
}

Cp437FromUtf8::pos_type Cp437FromUtf8::seekpos(pos_type pos, std::ios_base::openmode which) {
    if (pos != pos_type(0) || !(which & std::ios_base::in) || !source) return pos_type(off_type(-1));
    if (source->pubseekpos(0, std::ios_base::in) != pos_type(0)) return pos_type(off_type(-1));
    setSource(source);
    return pos_type(0);
}

// A closed file reads as an empty one.
TextFile::TextFile() : std::istream(nullptr) { rdbuf(file.rdbuf()); }

bool TextFile::open(const char* name) {
    close();
    if (!openRegularFile(file, name)) return false;
    std::string head(utf8SniffBytes, '\0');
    std::streamsize got = 0;
    try {
        got = file.rdbuf()->sgetn(head.data(), std::streamsize(head.size()));
    } catch (const std::ios_base::failure&) {
        got = 0;
    }
    head.resize(std::size_t(got > 0 ? got : 0));
    bool rewound = file.rdbuf()->pubseekpos(0, std::ios_base::in) == std::streampos(0);
    utf8 = rewound && readsAsUtf8(head);
    if (utf8) {
        converted.setSource(file.rdbuf());
        rdbuf(&converted);
    }
    return true;
}

void TextFile::close() {
    // The stream goes back to the file's own buffer before the converter loses its source; rdbuf
    // also clears the stream's eof and fail bits, so a reopened file can be read.
    rdbuf(file.rdbuf());
    converted.setSource(nullptr);
    utf8 = false;
    file.close();
    file.clear();
}

}  // namespace zu
