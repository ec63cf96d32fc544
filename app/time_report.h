// The two practice-time reports, in hours, minutes and seconds at the cursor.
#pragma once

#include <cstdint>

namespace zu {

class Console;

struct HoursMinutesSeconds {
    std::uint32_t hours, minutes, seconds;
};

HoursMinutesSeconds splitSeconds(std::uint32_t t);
void showTotalTime(Console& console, std::uint32_t totalSeconds);
void showRunTime(Console& console, std::uint32_t runSeconds);

}  // namespace zu
