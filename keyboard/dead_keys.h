// The spacing character a dead key stands for (the accent typed on its own), by keysym value; the
// keysym-to-Unicode table of every other key is the XKB library's.
#pragma once

#include <cstdint>

namespace zu {

// 0 when keysym is no dead key, or one whose accent has no spacing form.
char32_t deadKeySpacing(std::uint32_t keysym);

}  // namespace zu
