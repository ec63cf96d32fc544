// Key reading, line and number entry, and the tone, on top of the console's key read.
#pragma once

#include <cstdint>

namespace zu {

int getKey(std::int16_t& key);
int getKey();
char* inputLine(char* buffer, std::int16_t maxLength);
std::int16_t inputNumber(std::int16_t& value);
void beep(int frequency, int duration);

}  // namespace zu
