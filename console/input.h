// Key reading, line and number entry, and the tone, on top of the console's key read.
#pragma once

#include <cstdint>
#include <string>

namespace zu {

class Console;

int getKey(Console& console, std::int16_t& key);
int getKey(Console& console);
// Printable ASCII up to maxLength characters, ended by Enter; Esc gives an empty line.
std::string inputLine(Console& console, std::size_t maxLength);
std::int16_t inputNumber(Console& console, std::int16_t& value);
void beep(Console& console, int frequency, int duration);

}  // namespace zu
