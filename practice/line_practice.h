// The typing engine shared by the line-by-line practice modes: the line to type, key and finger
// guidance, timing and the statistics row. A mode supplies its title, its lines and its loop.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "keyboard/hands.h"
#include "keyboard/keyboard.h"
#include "practice/stopwatch.h"

namespace zu {

class LinePractice {
public:
    enum lineResult : std::int16_t { lineDone = 0, lineEscape = 1, lineEnter = 2, lineOverrun = 3 };
    static constexpr int textSize = 100;

    LinePractice(Console& console, const KeyTable& keys);
    LinePractice(const LinePractice&) = delete;
    LinePractice& operator=(const LinePractice&) = delete;

    virtual void run();
    virtual void showTitle() = 0;
    // Puts the next line (at most textSize - 1 characters) into text; 0 means stop.
    virtual std::int16_t nextLine() = 0;
    virtual std::int16_t typeLine();

    void showLine();
    void showStats();
    // Hands over the whole seconds practised since the previous call.
    std::uint32_t elapsedSeconds();

protected:
    // Not virtual: the modes are owned by their concrete type, never deleted through this base.
    ~LinePractice() = default;
    // Every mode's title: its name in yellow at the title place, in a light blue frame.
    void showTitleIn(const char* title);
    // typeLine, then the guidance cleared; a completed line waits for one key press and shows
    // its figures.
    std::int16_t typeAndScore();

    Console& console;
    char text[textSize] = {};
    Keyboard board;
    Hands hands;
    Stopwatch watch;
    std::int16_t titleX = 2, titleY = 2;
    std::int16_t lineX = 2, lineY = 8;
    std::int16_t typeX = 2, typeY = 9;
    std::int16_t statX = 7, statY = 21;
    std::int16_t msgX = 8, msgY = 22;
    double lineSeconds = 0.01;
    std::uint32_t totalSeconds = 0;
    std::int16_t marks[textSize] = {};
    std::uint32_t wrongKeys = 0;
    std::uint32_t typedKeys = 0;
    std::uint32_t words = 0;
};

}  // namespace zu
