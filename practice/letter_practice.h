// Letter practice: the learner picks up to 35 characters and types a drill line built from them
// until Esc; Esc at the letter prompt leaves.
#pragma once

#include <array>
#include <cstdint>

#include "practice/line_practice.h"

namespace zu {

class LetterPractice final : public LinePractice {
public:
    static constexpr int maxLetters = 35;

    explicit LetterPractice(Console& console, const KeyTable& keys, history::PracticeLog* log = nullptr)
        : LinePractice(console, keys, history::PracticeMode::letter, log) {}

    void run() override;
    void showTitle() override;
    // The letter entry, then the drill line in text; false when the learner pressed Esc.
    bool nextLine() override;

private:
    void removeLastLetter(int& count);
    void buildDrillLine(int count);

    // The chosen letters; one that Backspace took back stays in its place until typed over.
    std::array<char, maxLetters> letters{};
};

}  // namespace zu
