// The program-wide key table and finger colours, filled once from a keyboard template file and only
// read afterwards; the keyboard and the hands look characters up in it.
#pragma once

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

struct KeyTable {
    KeyEntry entries[maxKeyEntries];
    std::int16_t keyColour[maxKeyEntries];
    std::int16_t keyFinger[maxKeys];
    std::int16_t rowIndent[keyRows + 1];  // by row number 1-4
    std::int16_t keyCount;                // entries in use, never above maxKeyEntries
};

extern KeyTable keyTable;
extern std::int16_t fingerColour[fingerCount];

// Reads a template from a stream the caller opened; keys past the 52nd are read but not kept.
int readKeyTemplate(std::istream& in);
// Entries 0 to usedKeyEntries()-1 are in use.
int usedKeyEntries();
// First entry whose code is c, or -1.
int findKeyEntry(int c);
// Restores the start-of-program state (tests only need this).
void clearKeyTable();

}  // namespace zu
