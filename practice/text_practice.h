// Text practice: a passage of consecutive sample lines, shown a page of ten at a time between two
// rulers and typed line by line below them, timed as one piece and summed up in one statistics line.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <vector>

#include "practice/line_table.h"
#include "practice/mode.h"
#include "practice/typing.h"

namespace zu {

class Console;
class Random;

inline constexpr int pageSize = 10;

class TextPractice final : public Mode {
public:
    // A finished passage goes to log, when there is one, as one entry with its lines.
    TextPractice(Console& console, Random& random, std::istream& sample, history::PracticeLog* log = nullptr);

    bool loadLines() { return table.loadLines(); }
    void setSource(std::istream& sample) { table.setSource(sample); }
    // Loads the sample the first time and after a new source, then one passage.
    void run() override;
    std::uint32_t elapsedSeconds() override { return clock.handOver(); }

private:
    void choosePassage(std::int16_t n);
    void nextPage();
    void showPage();
    void showStats();
    void typePageLine(int k);
    void record();

    std::int16_t pageX = 3;
    std::int16_t pageY = 2;
    std::int16_t statX = 9;
    std::int16_t statY = 14;
    std::int16_t typeX = 3;
    std::int16_t typeY = 15;
    Console& console;
    Random& random;
    history::PracticeLog* log;
    LineTable table;
    TypingClock clock;
    double passageSeconds = 0.02;
    std::vector<const char*> passage;  // lines of the table
    std::size_t passagePos = 0;
    std::array<const char*, pageSize> page{};
    std::int16_t pageLength = 0;
    std::uint32_t wrongKeys = 0;
    std::uint32_t typedKeys = 0;
    std::uint32_t words = 0;
    std::int32_t linesToCome = 0;
    int lastKey = 0;
};

}  // namespace zu
