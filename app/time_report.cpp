// "The total time ..." at the start of the menu and "You spent ..." after Exit.
#include "app/time_report.h"

#include "console/console.h"
#include "console/draw.h"

namespace zu {
namespace {
// Zero parts are written too: 59 seconds still shows its hours and minutes. The hours of a 32-bit
// count reach at most 1193046, so the casts to a signed number cannot overflow.
void writeHoursMinutesSeconds(Console& console, std::uint32_t t) {
    HoursMinutesSeconds hms = splitSeconds(t);
    printNumber(console, std::int32_t(hms.hours));
    console.writeString(" Hr ");
    printNumber(console, std::int32_t(hms.minutes));
    console.writeString(" Min ");
    printNumber(console, std::int32_t(hms.seconds));
    console.writeString(" Sec");
}
}  // namespace

// 3725 gives h = 1, m = 125 / 60 = 2 and 3725 - 3600 - 120 = 5 seconds. Hours are not carried into
// days: 90000 gives 25 hours.
HoursMinutesSeconds splitSeconds(std::uint32_t t) {
    std::uint32_t h = t / 3600;
    std::uint32_t m = (t - 3600 * h) / 60;
    return {h, m, t - 3600 * h - 60 * m};
}

void showTotalTime(Console& console, std::uint32_t totalSeconds) {
    console.writeString("The total time you spent on practice was: ");
    writeHoursMinutesSeconds(console, totalSeconds);
}

void showRunTime(Console& console, std::uint32_t runSeconds) {
    console.writeString("You spent ");
    writeHoursMinutesSeconds(console, runSeconds);
    console.writeString(" typing this time.");
}

}  // namespace zu
