// A text file held in memory as at most 1600 lines of at most 78 characters, read lazily from a
// stream the main menu owns; sentence, course and text practice each carry one.
#pragma once

#include <cstdint>
#include <istream>

namespace zu {

inline constexpr int maxLines = 1600;
inline constexpr int lineBufferSize = 80;

class LineTable {
public:
    explicit LineTable(std::istream& source);
    ~LineTable();
    LineTable(const LineTable&) = delete;
    LineTable& operator=(const LineTable&) = delete;

    std::int16_t loadLines();
    void setSource(std::istream& source);

    std::uint16_t count() const { return lineCount; }
    const char* line(int index) const { return lines[index]; }

private:
    void release();
    void readEntries(std::streambuf& bytes);

    char* lines[maxLines] = {};
    std::uint16_t lineCount = 0;
    std::istream* source;
    std::int16_t reload = 1;
};

}  // namespace zu
