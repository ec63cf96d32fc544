// Loading a line table: the raw bytes of the stream's buffer read as DOS text and cut into entries
// of at most 78 characters. Reading stops as soon as the table is full, whatever the file's size.
#include "practice/line_table.h"

#include <ios>
#include <new>
#include <streambuf>
#include <string>

namespace zu {
namespace {
constexpr int maxLineLength = lineBufferSize - 2;
constexpr int lineFeed = 10, carriageReturn = 13, endOfFileMark = 26;
constexpr int endOfBytes = std::char_traits<char>::eof();

// Bytes of a file in DOS text mode: carriage returns vanish wherever they stand and Ctrl-Z ends the
// file. A byte is only taken from the buffer when asked for, so nothing is read ahead.
class DosText {
public:
    explicit DosText(std::streambuf& bytes) : bytes(bytes) {}

    int peek() {
        while (!ended) {
            int c = next();
            if (c == endOfBytes || c == endOfFileMark)
                ended = true;
            else if (c == carriageReturn)
                bytes.sbumpc();
            else
                return c;
        }
        return endOfBytes;
    }
    void take() { bytes.sbumpc(); }

private:
    // A file buffer throws when its file cannot be read (a folder, a failing disk); that ends the
    // text as the end of the file would.
    int next() {
        try {
            return bytes.sgetc();
        } catch (const std::ios_base::failure&) {
            return endOfBytes;
        }
    }

    std::streambuf& bytes;
    bool ended = false;
};
}  // namespace

LineTable::LineTable(std::istream& source) : source(&source) {}

bool LineTable::loadLines() {
    if (!reload) return true;
    lines.clear();
    reload = false;
    // Both sample tables share one stream: neither may depend on where the other left it.
    source->clear();
    source->seekg(0);
    if (!source->fail() && source->rdbuf()) readEntries(*source->rdbuf());
    return !lines.empty();
}

void LineTable::readEntries(std::streambuf& bytes) {
    DosText text(bytes);
    // A full entry always leaves the rest of its line as the next entry, even when that rest is
    // empty, so a line of 78 characters gives the same entries with or without a line feed after it.
    bool restOfLineDue = false;
    while (lines.size() < std::size_t(maxLines) && (restOfLineDue || text.peek() != endOfBytes)) {
        std::unique_ptr<char[]> entry(new (std::nothrow) char[lineBufferSize]);
        if (!entry) return;
        int length = 0;
        for (int c = text.peek(); c != endOfBytes && length < maxLineLength; c = text.peek()) {
            text.take();
            if (c == lineFeed) break;
            entry[length++] = char(c);
        }
        entry[length] = '\0';
        restOfLineDue = length == maxLineLength;
        lines.push_back(std::move(entry));
    }
}

void LineTable::setSource(std::istream& source) {
    this->source = &source;
    reload = true;
}

}  // namespace zu
