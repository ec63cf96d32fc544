// "Keys/min: ", "  Accuracy: ", "%", "  WPM: ", each number at the full width of its value.
#include "practice/figures.h"

#include "console/console.h"
#include "console/draw.h"

namespace zu {

void writeFigures(Console& console, std::uint32_t keysPerMinute, std::uint32_t accuracy, std::uint32_t wordsPerMinute) {
    console.writeString("Keys/min: ");
    printNumber(console, std::int32_t(keysPerMinute));
    console.writeString("  Accuracy: ");
    printNumber(console, std::int32_t(accuracy));
    console.writeString("%");
    console.writeString("  WPM: ");
    printNumber(console, std::int32_t(wordsPerMinute));
}

}  // namespace zu
