// The key table and finger colours of the run, filled once from a keyboard template file and only
// read afterwards; the keyboard and the hands look characters up in it.
#pragma once

#include <array>
#include <cstdint>
#include <istream>

namespace zu {

inline constexpr int maxKeys = 52;
inline constexpr int maxKeyEntries = 2 * maxKeys;
inline constexpr int keyRows = 4;
inline constexpr int fingerCount = 10;
inline constexpr int spaceFinger = 5;
// Codes up to the space have no drawn key and are never looked up.
inline constexpr int firstKeyCode = 33;
// A finger number that a template gave outside 0-9: lighting it changes nothing.
inline constexpr std::int16_t noFinger = -1;

struct KeyEntry {
    std::int16_t row;
    std::int16_t column;
    std::int16_t form;  // 0 one symbol, 1 and 2 the left and right symbol of a two-symbol key
    std::int16_t code;
};

class KeyTable {
public:
    // Reads a template from a stream the caller opened; keys past the 52nd are read but not kept.
    void read(std::istream& in);
    // Entries 0 to usedEntries()-1 are in use.
    int usedEntries() const;
    // First entry whose code is c, or -1.
    int find(int c) const;

    std::array<KeyEntry, maxKeyEntries> entries{};
    std::array<std::int16_t, maxKeyEntries> keyColour{};
    std::array<std::int16_t, maxKeys> keyFinger{};
    std::array<std::int16_t, keyRows + 1> rowIndent{};  // by row number 1-4
    std::int16_t keyCount = 0;                         // entries in use, never above maxKeyEntries
    std::array<std::int16_t, fingerCount> fingerColour{11, 11, 11, 11, 11, 11, 11, 11, 11, 11};

private:
    void readKeyTriple(std::istream& in, int row, int column, int key);
    void readColours(std::istream& in, int key);
};

}  // namespace zu
