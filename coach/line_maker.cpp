// A line costs a few draws per word: the pool of the letters in play is built once when they
// change, and each word is taken from a ready list of the words holding the letter it needs.
#include "coach/line_maker.h"

#include "coach/pick.h"

namespace zu::coach {
namespace {
// Near the end of a line, how many words are tried for the room left before the line ends.
constexpr int fitAttempts = 8;
constexpr int pseudoAttempts = 16;
}  // namespace

LineMaker::LineMaker(const WordIndex& index, const TrigramChain& chain, Random& random)
    : index(index), chain(chain), random(random) {}

const WordPool& LineMaker::pool(LetterMask letters) {
    if (pooled != letters) {
        currentPool = index.poolFor(letters);
        pooled = letters;
    }
    return currentPool;
}

std::string LineMaker::realWord(char required) {
    std::size_t count = required ? currentPool.holding(required).size() : currentPool.size();
    if (count == 0) return {};
    auto at = [&](std::size_t i) -> const std::string& {
        return currentPool.word(required ? currentPool.holding(required)[i] : i);
    };
    std::size_t i = pickBelow(random, count);
    if (at(i) == previous) i = (i + 1) % count;
    return at(i) == previous ? std::string() : at(i);
}

std::string LineMaker::pseudoWord(LetterMask letters, char required) {
    std::string word;
    for (int attempt = 0; attempt < pseudoAttempts; ++attempt) {
        word = chain.word(random, letters);
        if (word.empty()) return word;
        if ((!required || word.find(required) != std::string::npos) && word != previous) return word;
    }
    if (required && word.find(required) == std::string::npos) word[pickBelow(random, word.size())] = required;
    if (word == previous) {
        // Made different by its length, keeping the required letter.
        if (word.size() < longestPseudoWord) {
            word.push_back(required ? required : word.front());
        } else {
            std::size_t other = required ? word.find_first_not_of(required) : 0;
            word.erase(other == std::string::npos ? 0 : other, 1);
        }
    }
    return word;
}

std::string LineMaker::wordFor(LetterMask letters, char required) {
    pool(letters);
    if (!(maskOf(required) & letters)) required = '\0';
    // With few real words, pseudo-words take every other place so the real ones do not wear thin.
    bool real = currentPool.size() >= fewestRealWords || wordsMade % 2 == 1;
    ++wordsMade;
    std::string word = real ? realWord(required) : std::string();
    return word.empty() ? pseudoWord(letters, required) : word;
}

template <class Need>
std::string LineMaker::fill(LetterMask letters, Need need) {
    std::string line;
    for (std::size_t place = 0;; ++place) {
        std::size_t used = line.size() + (line.empty() ? 0 : 1);
        if (used >= lineWidth) return line;
        std::size_t room = lineWidth - used;
        std::string word;
        for (int attempt = 0; attempt < fitAttempts && (word.empty() || word.size() > room); ++attempt)
            word = wordFor(letters, need(place));
        if (word.empty() || word.size() > room) return line;
        if (!line.empty()) line += ' ';
        line += word;
        previous = word;
    }
}

std::string LineMaker::line(const LettersInPlay& letters, char focus) {
    return fill(letters.mask(), [focus](std::size_t place) {
        return place % wordsPerFreeWord == wordsPerFreeWord - 1 ? '\0' : focus;
    });
}

std::string LineMaker::contrastLine(const LettersInPlay& letters, char expected, char typed) {
    return fill(letters.mask(), [expected, typed](std::size_t place) { return place % 2 == 0 ? expected : typed; });
}

}  // namespace zu::coach
