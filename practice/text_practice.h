// Text practice: a passage of consecutive sample lines, shown a page of ten at a time between two
// rulers and typed line by line below them, timed as one piece and summed up in one statistics line.
#pragma once

#include <cstdint>
#include <istream>

#include "practice/line_table.h"
#include "practice/stopwatch.h"

namespace zu {

class Console;
class Random;

inline constexpr int pageSize = 10;

class TextPractice {
public:
    TextPractice(Console& console, Random& random, std::istream& sample);

    std::int16_t loadLines() { return table.loadLines(); }
    void setSource(std::istream& sample) { table.setSource(sample); }
    void run();
    // Whole practice seconds gathered since the previous call.
    std::uint32_t elapsedSeconds();

    std::int16_t choosePassage(std::int16_t n);
    std::int16_t nextPage();
    void showPage();
    void showStats();

private:
    void typePageLine(int k);
    void startPassage();

    std::int16_t pageX = 3;
    std::int16_t pageY = 2;
    std::int16_t statX = 9;
    std::int16_t statY = 14;
    std::int16_t typeX = 3;
    std::int16_t typeY = 15;
    Console& console;
    Random& random;
    LineTable table;
    Stopwatch watch;
    double passageSeconds = 0.02;
    std::uint32_t totalSeconds = 0;
    const char* passage[maxLines] = {};
    std::int16_t passageLength = 0;
    const char* page[pageSize] = {};
    std::int16_t pageLength = 0;
    std::uint32_t passagePos = 0;
    std::uint32_t wrongKeys = 0;
    std::uint32_t typedKeys = 0;
    std::uint32_t words = 0;

    // One right (1) or wrong (0) mark per position of the line being typed.
    std::int16_t marks[lineBufferSize] = {};
    bool started = false;
    std::int32_t linesToCome = 0;
    int lastKey = 0;
};

}  // namespace zu
