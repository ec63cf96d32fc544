// A sample, course or game text file as the modes read it: the file's own bytes, or its UTF-8 as
// code page 437 (console/utf8_text decides and converts). The readers only ever go back to the
// start, so that is the one place a converted file can be sought.
#pragma once

#include <istream>
#include <streambuf>
#include <string>

#include "app/open_file.h"
#include "console/utf8_text.h"

namespace zu {

// Another stream buffer's UTF-8, converted as it is read.
class Cp437FromUtf8 : public std::streambuf {
public:
    void setSource(std::streambuf* bytes);

protected:
    int_type underflow() override;
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;

private:
    std::streambuf* source = nullptr;
    Utf8ToCp437 decoder;
    std::string converted;
    bool sourceEnded = false;
};

class TextFile : public std::istream {
public:
    TextFile();

    // Only a regular file opens; its first bytes decide how it is read.
    bool open(const char* name);
    void close();
    bool is_open() const { return file.is_open(); }
    bool readAsUtf8() const { return utf8; }

private:
    RegularFile file;
    Cp437FromUtf8 converted;
    bool utf8 = false;
};

}  // namespace zu
