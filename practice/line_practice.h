// The typing engine shared by the line-by-line practice modes: the line to type, key and finger
// guidance, timing and the statistics row. A mode supplies its title, its lines and its loop.
#pragma once

#include <cstdint>
#include <string>

#include "console/console.h"
#include "history/practice_entry.h"
#include "keyboard/hands.h"
#include "keyboard/keyboard.h"
#include "practice/mode.h"
#include "practice/typing.h"

namespace zu {

// How the typing of a line ended: every character typed, Esc, Enter, or a key typed on an empty line.
enum class LineResult { done, escape, enter, overrun };

class LinePractice : public Mode {
public:
    // Longer lines are cut to this many characters.
    static constexpr std::size_t longestLine = 99;

    // A finished line goes to log, when there is one, as a line of mode.
    LinePractice(Console& console, const KeyTable& keys, history::PracticeMode mode = history::PracticeMode::sentence,
                 history::PracticeLog* log = nullptr);

    virtual void showTitle() = 0;
    // Puts the next line into text; false means stop.
    virtual bool nextLine() = 0;
    LineResult typeLine();

    void showLine();
    void showStats();
    std::uint32_t elapsedSeconds() override { return clock.handOver(); }

protected:
    // Before every key: the finger and the key for the character expected next light up.
    virtual void guide(const NextKey& next);
    // Every mode's title: its name in yellow at the title place, in a light blue frame.
    void showTitleIn(const char* title);
    // typeLine, then the guidance cleared; a completed line goes to the log, waits for one key
    // press and shows its figures.
    LineResult typeAndScore();
    void record(LineResult result);

    Console& console;
    history::PracticeMode mode;
    history::PracticeLog* log;
    std::string text;
    Keyboard board;
    Hands hands;
    TypingClock clock;
    std::int16_t titleX = 2, titleY = 2;
    std::int16_t lineX = 2, lineY = 8;
    std::int16_t typeX = 2, typeY = 9;
    std::int16_t statX = 7, statY = 21;
    std::int16_t msgX = 8, msgY = 22;
    double lineSeconds = 0.01;
    std::uint32_t wrongKeys = 0;
    std::uint32_t typedKeys = 0;
    std::uint32_t words = 0;
};

}  // namespace zu
