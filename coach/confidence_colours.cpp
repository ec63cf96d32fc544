// A one-symbol letter key holds the small and the capital letter; both take the letter's colour.
#include "coach/confidence_colours.h"

namespace zu::coach {

PcColour confidenceColour(const KeyStanding& keys, const LettersInPlay& letters, int code) {
    if (code >= 'A' && code <= 'Z') code += 'a' - 'A';
    if (code < 'a' || code > 'z' || !letters.holds(char(code))) return outOfPlayColour;
    switch (keys.band(code)) {
        case history::ConfidenceBand::confident: return confidentColour;
        case history::ConfidenceBand::nearly: return nearlyColour;
        case history::ConfidenceBand::weak:
        case history::ConfidenceBand::untimed: break;
    }
    return weakColour;
}

}  // namespace zu::coach
