// "The total time ..." at the start of the menu and "You spent ..." after Exit.
#include "app/time_report.h"

#include "console/console.h"
#include "console/draw.h"

namespace zu {
namespace {
void writeHoursMinutesSeconds(std::uint32_t t) {
    HoursMinutesSeconds hms = splitSeconds(t);
    printNumber(std::int32_t(hms.hours));
    writeString(" Hr ");
    printNumber(std::int32_t(hms.minutes));
    writeString(" Min ");
    printNumber(std::int32_t(hms.seconds));
    writeString(" Sec");
}
}  // namespace

HoursMinutesSeconds splitSeconds(std::uint32_t t) {
    std::uint32_t h = t / 3600;
    std::uint32_t m = (t - 3600 * h) / 60;
    return {h, m, t - 3600 * h - 60 * m};
}

void showTotalTime(std::uint32_t totalSeconds) {
    writeString("The total time you spent on practice was: ");
    writeHoursMinutesSeconds(totalSeconds);
}

void showRunTime(std::uint32_t runSeconds) {
    writeString("You spent ");
    writeHoursMinutesSeconds(runSeconds);
    writeString(" typing this time.");
}

}  // namespace zu
