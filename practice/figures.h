// The figures line every practice shows after a line or a passage, at the cursor in the current
// colour; each mode works out its own figures.
#pragma once

#include <cstdint>

namespace zu {

class Console;

void writeFigures(Console& console, std::uint32_t keysPerMinute, std::uint32_t accuracy, std::uint32_t wordsPerMinute);

}  // namespace zu
