// Only letters in play can be set side by side: a confusion with any other key has no words to
// practise it with.
#include "coach/line_plan.h"

namespace zu::coach {
namespace {
bool isLetterInPlay(int code, const LettersInPlay& letters) {
    return code >= 'a' && code <= 'z' && letters.holds(char(code));
}
}  // namespace

std::optional<history::Confusion> confusionToContrast(const std::vector<history::Confusion>& confusions,
                                                     const LettersInPlay& letters) {
    for (const history::Confusion& pair : confusions)
        if (pair.count >= confusionThreshold && isLetterInPlay(pair.expected, letters) &&
            isLetterInPlay(pair.typed, letters))
            return pair;
    return std::nullopt;
}

LinePlan planLine(std::size_t lineNumber, const LettersInPlay& letters, const KeyStanding& keys,
                  const std::vector<history::Confusion>& confusions) {
    LinePlan plan;
    plan.focus = letters.focus(keys);
    if (lineNumber % contrastEvery == 0) plan.contrast = confusionToContrast(confusions, letters);
    return plan;
}

}  // namespace zu::coach
