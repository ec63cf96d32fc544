// A keyboard template built from what the character keys of a PC keyboard send at their first two
// shift levels, as the numbers a template file holds; reading a keymap is system_keymap's.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zu {

// A character key of a PC keyboard by its XKB position name, and the finger of the touch-typing
// chart for it.
struct KeyPlace {
    std::string_view name;
    int finger;
};

inline constexpr int keyPlaceCount = 48;
// The four rows' keys, left to right: TLDE and the digit row, the three letter rows, then the two
// keys an ANSI and an ISO board place differently.
inline constexpr std::array<KeyPlace, keyPlaceCount> keyPlaces{{
    {"TLDE", 4}, {"AE01", 4}, {"AE02", 3}, {"AE03", 2}, {"AE04", 1}, {"AE05", 1}, {"AE06", 6},
    {"AE07", 6}, {"AE08", 7}, {"AE09", 8}, {"AE10", 9}, {"AE11", 9}, {"AE12", 9},
    {"AD01", 4}, {"AD02", 3}, {"AD03", 2}, {"AD04", 1}, {"AD05", 1}, {"AD06", 6},
    {"AD07", 6}, {"AD08", 7}, {"AD09", 8}, {"AD10", 9}, {"AD11", 9}, {"AD12", 9},
    {"AC01", 4}, {"AC02", 3}, {"AC03", 2}, {"AC04", 1}, {"AC05", 1}, {"AC06", 6},
    {"AC07", 6}, {"AC08", 7}, {"AC09", 8}, {"AC10", 9}, {"AC11", 9},
    {"AB01", 4}, {"AB02", 3}, {"AB03", 2}, {"AB04", 1}, {"AB05", 1}, {"AB06", 6},
    {"AB07", 6}, {"AB08", 7}, {"AB09", 8}, {"AB10", 9},
    {"BKSL", 9}, {"LSGT", 4},
}};

// What one key sends at levels 1 and 2 as Unicode, 0 where it sends nothing (or a keysym with no
// character); dead keys already turned into their spacing characters.
struct KeyLevels {
    char32_t first = 0;
    char32_t second = 0;
    bool secondIsCapital = false;  // level 2 is the capital of the letter at level 1
};

// What every place sends, in keyPlaces' order.
using LayoutKeys = std::array<KeyLevels, keyPlaceCount>;

// 104 keys (BKSL ends the upper letter row, no LSGT) or 105 (BKSL ends the home row, LSGT starts
// the bottom one).
enum class Board { ansi, iso };

// ISO only when the LSGT key's level-1 symbol is on no other key: every pc105 keymap has an LSGT
// key, and where it repeats a symbol of the four rows the board it models has none.
Board boardOf(const LayoutKeys& keys);

// The indices into keyPlaces of each of the four rows, left to right.
std::array<std::vector<int>, 4> boardRows(Board board);

// One key as a template holds it: its two code page 437 codes (0 for an empty place) and whether
// it shows both side by side.
struct TemplateKey {
    int first = 0;
    int second = 0;
    bool twoSymbols = false;
};

TemplateKey templateKeyOf(const KeyLevels& levels);

// The template text, laid out as the bundled templates are: rows, indents, colours by finger.
std::string layoutTemplate(const LayoutKeys& keys);

}  // namespace zu
