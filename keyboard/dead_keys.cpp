// Dead keysyms (0xfe50 onwards) and the spacing accents of Unicode they put on a key's face.
#include "keyboard/dead_keys.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace zu {
namespace {

constexpr std::pair<std::uint32_t, char32_t> spacingAccents[] = {
    {0xfe50, U'\u0060'},  // grave
    {0xfe51, U'\u00B4'},  // acute
    {0xfe52, U'\u005E'},  // circumflex
    {0xfe53, U'\u007E'},  // tilde
    {0xfe54, U'\u00AF'},  // macron
    {0xfe55, U'\u02D8'},  // breve
    {0xfe56, U'\u02D9'},  // dot above
    {0xfe57, U'\u00A8'},  // diaeresis
    {0xfe58, U'\u02DA'},  // ring above
    {0xfe59, U'\u02DD'},  // double acute
    {0xfe5a, U'\u02C7'},  // caron
    {0xfe5b, U'\u00B8'},  // cedilla
    {0xfe5c, U'\u02DB'},  // ogonek
    {0xfe5d, U'\u037A'},  // iota subscript
    {0xfe5e, U'\u309B'},  // voiced sound mark
    {0xfe5f, U'\u309C'},  // semi-voiced sound mark
    {0xfe90, U'\u005F'},  // low line
};

}  // namespace

char32_t deadKeySpacing(std::uint32_t keysym) {
    auto it = std::find_if(std::begin(spacingAccents), std::end(spacingAccents),
                           [keysym](const auto& entry) { return entry.first == keysym; });
    return it == std::end(spacingAccents) ? 0 : it->second;
}

}  // namespace zu
