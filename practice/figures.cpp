// "Keys/min: ", "  Accuracy: ", "%", "  WPM: ", each number at the full width of its value.
#include "practice/figures.h"

#include "console/console.h"
#include "console/draw.h"

namespace zu {

void writeFigures(std::uint32_t keysPerMinute, std::uint32_t accuracy, std::uint32_t wordsPerMinute) {
    writeString("Keys/min: ");
    printNumber(std::int32_t(keysPerMinute));
    writeString("  Accuracy: ");
    printNumber(std::int32_t(accuracy));
    writeString("%");
    writeString("  WPM: ");
    printNumber(std::int32_t(wordsPerMinute));
}

}  // namespace zu
