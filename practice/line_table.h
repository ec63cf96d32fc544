// A text file held in memory as at most 1600 lines of at most 78 characters, read lazily from a
// stream the main menu owns; sentence, course and text practice each carry one.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <vector>

namespace zu {

inline constexpr int maxLines = 1600;
inline constexpr int lineBufferSize = 80;

class LineTable {
public:
    explicit LineTable(std::istream& source);
    LineTable(const LineTable&) = delete;
    LineTable& operator=(const LineTable&) = delete;

    // Reads the source the first time and after setSource; true when the table holds a line.
    bool loadLines();
    void setSource(std::istream& source);

    std::uint16_t count() const { return std::uint16_t(lines.size()); }
    const char* line(int index) const { return lines[std::size_t(index)].get(); }

private:
    void readEntries(std::streambuf& bytes);

    // Each entry a buffer of its own, so that one that cannot be had ends the load there.
    std::vector<std::unique_ptr<char[]>> lines;
    std::istream* source;
    bool reload = true;
};

}  // namespace zu
