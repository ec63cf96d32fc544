// A small keyboard template and a fixture that loads it onto a cleared blue screen with the cursor
// parked away from the keys, shared by the keyboard and hands tests.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "console/console.h"
#include "keyboard/key_table.h"
#include "tests/support/row_builder.h"
#include "tests/support/script.h"

namespace zu {

// Row 1: "1!" (left little) and "2@" (left ring), two colours on "1!". Row 2: q. Row 3: a, k.
// Row 4: a key whose first code repeats "a", and "%&" with a negative kind (no finger).
inline const char* const sampleTemplate =
    "0 1 2 3\n"
    "2\n49 33 14\n50 64 13\n12 13\n14 14\n"
    "1\n113 81 4\n10 11\n"
    "2\n97 65 4\n107 75 7\n2 3\n5 5\n"
    "2\n97 122 16\n37 38 -2\n6 6\n9 9\n"
    "7 11 10 14 12 7 13 15 3 6\n";

inline constexpr int blueOnGrey = 0x17;  // the attribute the fixture draws with
inline constexpr int parkedX = 40, parkedY = 3;

inline void loadTemplate(KeyTable& keyTable, const std::string& text) {
    keyTable = KeyTable{};
    std::istringstream in(text);
    keyTable.read(in);
}

class KeyboardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        loadTemplate(keyTable, sampleTemplate);
        console.setBackground(1);
        console.setColour(7);
        console.clearScreen();
        console.moveTo(parkedX, parkedY);
    }

    void expectCursorParked() const {
        EXPECT_EQ(console.cursorColumn(), parkedX);
        EXPECT_EQ(console.cursorRow(), parkedY);
        EXPECT_EQ(console.attribute(), blueOnGrey);
    }
    static void expectBlankScreen() {
        for (int y = 1; y <= screenRows; ++y) {
            EXPECT_EQ(script::row(y), std::string(screenColumns, ' ')) << "row " << y;
            EXPECT_EQ(script::attrs(y), script::attrsOf(blueOnGrey, {})) << "row " << y;
        }
    }

    script::Session session;
    Console& console = session.console;
    KeyTable keyTable;
};

}  // namespace zu
