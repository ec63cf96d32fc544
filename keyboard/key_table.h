// The program-wide key table and finger colours, filled once from a keyboard template file and only
// read afterwards; the keyboard and the hands look characters up in it.
#pragma once

#include <cstdint>
#include <istream>

namespace zu {

inline constexpr int maxKeys = 52;
inline constexpr int maxKeyEntries = 2 * maxKeys;
inline constexpr int fingerCount = 10;
inline constexpr int spaceFinger = 5;
// A finger number that a template gave outside 0-9: lighting it changes nothing.
inline constexpr std::int16_t noFinger = -1;

struct keyEntry {
    std::int16_t row;
    std::int16_t column;
    std::int16_t form;
    std::int16_t code;
};

struct keyTableType {
    keyEntry entries[maxKeyEntries];
    std::int16_t keyColour[maxKeyEntries];
    std::int16_t keyFinger[maxKeys];
    std::int16_t rowIndent[5];  // by row number 1-4
    std::int16_t keyCount;
};

extern keyTableType keyTable;
extern std::int16_t fingerColour[fingerCount];

int readKeyTemplate(std::istream& in);
// First entry whose code is c, or -1.
int findKeyEntry(int c);
// Restores the start-of-program state (tests only need this).
void clearKeyTable();

}  // namespace zu
