// Letter practice: the learner picks up to 35 characters and types a drill line built from them
// until Esc; Esc at the letter prompt leaves.
#pragma once

#include <cstdint>

#include "practice/line_practice.h"

namespace zu {

class LetterPractice final : public LinePractice {
public:
    static constexpr int maxLetters = 35;

    LetterPractice(Console& console, const KeyTable& keys) : LinePractice(console, keys) {}

    void run() override;
    void showTitle() override;
    // The letter entry, then the drill line in text; 0 when the learner pressed Esc.
    std::int16_t nextLine() override;

private:
    void removeLastLetter(int& count);
    void buildDrillLine(int count);

    // Room for the chosen letters, the space that separates their repeats and the terminator.
    char letters[maxLetters + 2] = {};
};

}  // namespace zu
