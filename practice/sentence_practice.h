// Sentence practice: random lines of the sample file, one after another, until Esc while typing.
#pragma once

#include <cstdint>
#include <istream>

#include "practice/line_practice.h"
#include "practice/line_table.h"

namespace zu {

class Random;

class SentencePractice final : public LinePractice {
public:
    SentencePractice(Console& console, const KeyTable& keys, Random& random, std::istream& sample,
                     history::PracticeLog* log = nullptr);

    bool loadLines() { return table.loadLines(); }
    void setSource(std::istream& sample) { table.setSource(sample); }

    // Loads the sample the first time and after a new source, then random lines until Esc.
    void run() override;
    void showTitle() override;
    bool nextLine() override;

private:
    bool nothingToType() const;

    Random& random;
    LineTable table;
};

}  // namespace zu
