// Shared ground for the practice screen tests: a small keyboard template loaded into the key table,
// the screen places of the keys and fingers it gives, and builders for expected rows.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/random.h"
#include "keyboard/key_table.h"
#include "tests/support/row_builder.h"
#include "tests/support/script.h"

namespace zu::practice_test {

// Row indents 0 2 3 4; letters are one-symbol keys (lower case in colour 10, upper case in 15),
// punctuation two-symbol keys; fingers coloured 2 3 4 5 6 10 11 12 13 14.
inline constexpr const char* keyTemplate =
    "0 2 3 4\n"
    "10  49 33 14  50 34 13  51 35 12  52 36 11  53 37 11  54 94 16  55 38 16  56 42 17  57 40 18  48 41 19\n"
    "    7 7  7 7  7 7  7 7  7 7  7 7  7 7  7 7  7 7  7 7\n"
    "10  113 81 4  119 87 3  101 69 2  114 82 1  116 84 1  121 89 6  117 85 6  105 73 7  111 79 8  112 80 9\n"
    "    10 15  10 15  10 15  10 15  10 15  10 15  10 15  10 15  10 15  10 15\n"
    "10  97 65 4  115 83 3  100 68 2  102 70 1  103 71 1  104 72 6  106 74 6  107 75 7  108 76 8  59 58 19\n"
    "    10 15  10 15  10 15  10 15  10 15  10 15  10 15  10 15  10 15  7 7\n"
    "10  122 90 4  120 88 3  99 67 2  118 86 1  98 66 1  110 78 6  109 77 6  44 60 17  46 62 18  47 63 19\n"
    "    10 15  10 15  10 15  10 15  10 15  10 15  10 15  7 7  7 7  7 7\n"
    "2 3 4 5 6 10 11 12 13 14\n";

struct Place {
    int x;
    int y;
};
// Keys: origin (2, 10), five columns apart plus the row indent; keyboard row r on screen row 10 + 2r.
inline constexpr Place keyA{10, 16};
inline constexpr Place keyB{31, 18};
inline constexpr Place keyS{15, 16};
inline constexpr Place keyF{25, 16};
inline constexpr Place keyJ{40, 16};
// Finger bars and their colours: left index (b, f), left little (a), right thumb (space).
inline constexpr Place leftIndex{8, 20};
inline constexpr Place leftLittle{2, 20};
inline constexpr Place rightThumb{71, 20};
inline constexpr int leftIndexColour = 3, leftLittleColour = 6, rightThumbColour = 10;
inline constexpr int upperColour = 15, lowerColour = 10, highlight = 0xB0, blink = 0x80;
inline constexpr int frameChar = 186;
// The practice screens run on the blue background of the colour display modes.
inline constexpr int paper = 0x10;
inline constexpr int ink(int colour) { return paper | colour; }

// One key press of the learner: an ordinary code, or 0 and the scan code of an extended key.
struct KeyPressCase {
    const char* name;
    int code;
    int scan;
};

inline void press(const KeyPressCase& key) {
    if (key.code == 0)
        script::extended(key.scan);
    else
        script::key(key.code);
}

// Keys worth pressing where any key continues: Esc must not leave, and an extended key must go
// whole so that its second code is not typed.
inline constexpr KeyPressCase continueKeys[] = {
    {"Letter", 'x', 0},
    {"Esc", 27, 0},
    {"CursorUp", 0, 72},
};

inline std::string keyPressName(const ::testing::TestParamInfo<KeyPressCase>& info) { return info.param.name; }

template <class Base = ::testing::Test>
class PracticeScreen : public Base {
protected:
    // In the constructor, not SetUp: a fixture's own keyboard and hands place their keys and take
    // their colours from the table when built.
    PracticeScreen() {
        console.setBackground(1);
        console.setColour(7);
        console.clearScreen();
        std::istringstream in(keyTemplate);
        keyTable.read(in);
    }

    script::Session session;
    Console& console = session.console;
    KeyTable keyTable;
    Random random;
};

// A row inside the full-screen frame: column 1 and 80 are frame, the rest the text and blanks.
inline std::string framed(std::string_view inside = {}) {
    std::string row(1, char(frameChar));
    row += inside;
    row.resize(79, ' ');
    row += char(frameChar);
    return row;
}

inline std::string hex(int attr, int count = 1) {
    char cell[3];
    std::snprintf(cell, sizeof cell, "%02x", attr & 0xFF);
    std::string out;
    for (int i = 0; i < count; ++i) out += cell;
    return out;
}

// An attribute dump with the cells from column x on replaced.
inline std::string withAttrs(std::string dump, int x, int attr, int count = 1) {
    dump.replace(std::size_t(x - 1) * 2, std::size_t(count) * 2, hex(attr, count));
    return dump;
}

// Queues a line typed by the learner so that its stopwatch reads watchMs: the first key arrives
// leadMs after the keys before it, its start tone lasts 50 ms, and the last key arrives watchMs later.
inline void typeOver(std::string_view keys, std::uint32_t watchMs, std::uint32_t leadMs = 1000) {
    script::key(std::uint8_t(keys[0]), leadMs);
    std::uint32_t rest = std::uint32_t(keys.size() - 1);
    std::uint32_t span = watchMs + 50;
    for (std::uint32_t i = 1; i <= rest; ++i)
        script::key(std::uint8_t(keys[i]), i < rest ? span / rest : span - (rest - 1) * (span / rest));
}

}  // namespace zu::practice_test
