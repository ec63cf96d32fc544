// Reading a keyboard template into the key table and the finger colours, and looking keys up. The
// file is untrusted: nothing it says can make the reader write past the tables.
#include "keyboard/key_table.h"

#include <algorithm>

namespace zu {

namespace {

// A failed read, a number outside 16 bits included, leaves target as it was and fails the stream
// for every later read.
void readNumber(std::istream& in, std::int16_t& target) {
    std::int16_t value = 0;
    if (in >> value) target = value;
}

std::int16_t fingerOfKind(std::int16_t kind) {
    int finger = kind % 10;
    return finger >= 0 ? std::int16_t(finger) : noFinger;
}

}  // namespace

// Reads one key triple; a key past the table is read into scratch space so the numbers stay in step.
void KeyTable::readKeyTriple(std::istream& in, int row, int column, int key) {
    KeyEntry scratch[2]{};
    std::int16_t scratchFinger = 0;
    bool kept = key < maxKeys;
    KeyEntry* pair = kept ? &entries[std::size_t(2 * key)] : scratch;
    std::int16_t& finger = kept ? keyFinger[std::size_t(key)] : scratchFinger;

    std::int16_t kind = 0;
    for (int half = 0; half < 2; ++half) {
        pair[half].row = std::int16_t(row);
        pair[half].column = std::int16_t(column);
    }
    readNumber(in, pair[0].code);
    readNumber(in, pair[1].code);
    readNumber(in, kind);
    bool twoSymbols = kind / 10 != 0;
    pair[0].form = twoSymbols ? 1 : 0;
    pair[1].form = twoSymbols ? 2 : 0;
    finger = fingerOfKind(kind);
}

void KeyTable::readColours(std::istream& in, int key) {
    std::int16_t scratch[2]{};
    std::int16_t* pair = key < maxKeys ? &keyColour[std::size_t(2 * key)] : scratch;
    readNumber(in, pair[0]);
    readNumber(in, pair[1]);
}

void KeyTable::read(std::istream& in) {
    for (int r = 1; r <= keyRows; ++r) readNumber(in, rowIndent[std::size_t(r)]);
    int keys = 0;  // every key the row counts declared, kept or not
    for (int r = 1; r <= keyRows; ++r) {
        std::int16_t count = 0;
        readNumber(in, count);
        int first = keys;
        for (int c = 1; c <= count; ++c) readKeyTriple(in, r, c, keys++);
        for (int k = first; k < keys; ++k) readColours(in, k);
    }
    for (std::int16_t& colour : fingerColour) readNumber(in, colour);
    keyCount = std::int16_t(2 * std::min(keys, maxKeys));
}

int KeyTable::usedEntries() const { return std::clamp<int>(keyCount, 0, maxKeyEntries); }

int KeyTable::find(int c) const {
    for (int i = 0; i < usedEntries(); ++i)
        if (entries[std::size_t(i)].code == c) return i;
    return -1;
}

}  // namespace zu
