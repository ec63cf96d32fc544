// Letters are a-z only; a stored list is filtered to those, so a damaged or foreign value can
// never bring another byte onto the screen.
#include "coach/letters_in_play.h"

namespace zu::coach {
namespace {

bool isLetter(char c) { return c >= 'a' && c <= 'z'; }

// Each letter a-z once, in the order of from, then the ones from left out in alphabet order.
std::string everyLetterOnce(const std::string& from) {
    std::string out;
    auto add = [&out](char c) {
        if (isLetter(c) && out.find(c) == std::string::npos) out.push_back(c);
    };
    for (char c : from) add(c);
    for (char c = 'a'; c <= 'z'; ++c) add(c);
    return out;
}

}  // namespace

LetterMask maskOf(char letter) { return isLetter(letter) ? LetterMask(1) << (letter - 'a') : 0; }

LetterMask maskOf(const std::string& letters) {
    LetterMask mask = 0;
    for (char c : letters) mask |= maskOf(c);
    return mask;
}

LettersInPlay::LettersInPlay(const std::string& byFrequency, const std::optional<std::string>& stored)
    : byFrequency(everyLetterOnce(byFrequency)) {
    if (stored)
        for (char c : *stored)
            if (isLetter(c) && !holds(c)) inPlay.push_back(c);
    while (inPlay.size() < startingLetterCount) addNext();
}

bool LettersInPlay::holds(char letter) const { return inPlay.find(letter) != std::string::npos; }

bool LettersInPlay::readyForMore(const KeyStanding& keys) const {
    for (char c : inPlay)
        if (keys.confidence(c) < unlockConfidence || keys.accuracy(c) < unlockAccuracy) return false;
    return true;
}

std::optional<char> LettersInPlay::addNext() {
    for (char c : byFrequency)
        if (!holds(c)) {
            inPlay.push_back(c);
            return c;
        }
    return std::nullopt;
}

char LettersInPlay::focus(const KeyStanding& keys) const {
    char lowest = inPlay.front();
    for (char c : inPlay)
        if (keys.confidence(c) < keys.confidence(lowest)) lowest = c;
    return lowest;
}

}  // namespace zu::coach
