// The adaptive drill: lines of the letters in play that stress the focus letter, in the look of
// letter practice, until Esc. Which letters, which focus and which words is decided between lines
// from the history; the typing is the line engine's, with guidance that fades.
#pragma once

#include <cstddef>
#include <optional>

#include "coach/drill_words.h"
#include "coach/guidance.h"
#include "coach/key_standing.h"
#include "coach/letters_in_play.h"
#include "coach/line_maker.h"
#include "coach/line_plan.h"
#include "history/history.h"
#include "practice/line_practice.h"

namespace zu {
class Random;
}

namespace zu::coach {

struct DrillSettings {
    double targetKeysPerMinute = history::defaultTargetKeysPerMinute;
    Guide guide = Guide::fade;
};

class Drill final : public LinePractice {
public:
    // history gives the figures the drill decides by and keeps the letters in play; each finished
    // line goes to it through log.
    Drill(Console& console, const KeyTable& keys, Random& random, history::History& history, history::PracticeLog* log,
          const DrillWords& words, DrillSettings settings);

    void run() override;
    void showTitle() override;
    // The next line's plan and words, and the status row that goes with it.
    bool nextLine() override;

protected:
    void guide(const NextKey& next) override;

private:
    void readStanding();
    void afterLine();
    void showStatus();
    void showPlan();
    void showKeyColours();
    void endBetweenLines();

    history::History& history;
    DrillSettings settings;
    LettersInPlay inPlay;
    LineMaker maker;
    KeyStanding standing;
    LinePlan plan;
    std::size_t lineNumber = 0;
    std::optional<char> newLetter;
    // From the end of a line until the next line's first key: the keyboard in confidence colours.
    bool betweenLines = false;
};

}  // namespace zu::coach
