// Course practice: the course file line by line, a command prompt before every line, and the
// place in the course kept for the record file.
#pragma once

#include <cstdint>
#include <istream>

#include "practice/line_practice.h"
#include "practice/line_table.h"

namespace zu {

class CoursePractice final : public LinePractice {
public:
    CoursePractice(Console& console, const KeyTable& keys, std::istream& course, std::int16_t startLine,
                   history::PracticeLog* log = nullptr);

    bool loadLines() { return table.loadLines(); }

    // Loads the course the first time, then the prompt and the lines until Esc.
    void run() override;
    void showTitle() override;
    // The command prompt; false when the learner chose Esc, else true with line courseLine in text.
    bool nextLine() override;

    std::int16_t currentLine() const { return courseLine; }

private:
    struct Command {
        int key;
        void (CoursePractice::*act)();
    };
    static const Command commands[];

    void nextCourseLine();
    void jumpToLine();
    void previousLine();
    void showCurrentLine();
    std::int16_t inRange(std::int16_t line) const;

    LineTable table;
    std::int16_t courseLine;
};

}  // namespace zu
