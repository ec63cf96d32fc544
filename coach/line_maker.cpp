// A line costs a few draws per word: the pool of the letters in play is built once when they
// change, and each word is taken from a ready list of the words holding the letter it needs.
#include "coach/line_maker.h"

#include "coach/pick.h"

namespace zu::coach {
namespace {
// Near the end of a line, how many words are tried for the room left before the line ends.
constexpr int fitAttempts = 8;
constexpr int pseudoAttempts = 16;
constexpr int avoidAttempts = 8;

bool holds(const std::string& word, char letter) { return letter && word.find(letter) != std::string::npos; }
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

std::string LineMaker::realWord(Need need) {
    const std::vector<std::uint32_t>& holding = currentPool.holding(need.required);
    std::size_t count = need.required ? holding.size() : currentPool.size();
    if (count == 0) return {};
    auto at = [&](std::size_t i) -> const std::string& { return currentPool.word(need.required ? holding[i] : i); };
    std::size_t i = pickBelow(random, count);
    // A word without the letter to keep apart is preferred, when a few draws find one.
    for (int attempt = 1; attempt < avoidAttempts && holds(at(i), need.avoided); ++attempt) i = pickBelow(random, count);
    if (at(i) == previous) i = (i + 1) % count;
    return at(i) == previous ? std::string() : at(i);
}

std::string LineMaker::pseudoWord(LetterMask letters, Need need) {
    char required = need.required;
    std::string word;
    for (int attempt = 0; attempt < pseudoAttempts; ++attempt) {
        word = chain.word(random, letters);
        if (word.empty()) return word;
        if ((!required || holds(word, required)) && !holds(word, need.avoided) && word != previous) return word;
    }
    if (required && !holds(word, required)) word[pickBelow(random, word.size())] = required;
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

std::string LineMaker::wordFor(LetterMask letters, Need need) {
    pool(letters);
    if (!(maskOf(need.required) & letters)) need.required = '\0';
    // With few real words, pseudo-words take every other place so the real ones do not wear thin.
    bool real = currentPool.size() >= fewestRealWords || wordsMade % 2 == 1;
    ++wordsMade;
    std::string word = real ? realWord(need) : std::string();
    return word.empty() ? pseudoWord(letters, need) : word;
}

template <class NeedAt>
std::string LineMaker::fill(LetterMask letters, NeedAt needAt) {
    std::string line;
    for (std::size_t place = 0;; ++place) {
        std::size_t used = line.size() + (line.empty() ? 0 : 1);
        if (used >= lineWidth) return line;
        std::size_t room = lineWidth - used;
        std::string word;
        for (int attempt = 0; attempt < fitAttempts && (word.empty() || word.size() > room); ++attempt)
            word = wordFor(letters, needAt(place));
        if (word.empty() || word.size() > room) return line;
        if (!line.empty()) line += ' ';
        line += word;
        previous = word;
    }
}

std::string LineMaker::line(const LettersInPlay& letters, char focus) {
    return fill(letters.mask(), [focus](std::size_t place) {
        return Need{place % wordsPerFreeWord == wordsPerFreeWord - 1 ? '\0' : focus, '\0'};
    });
}

std::string LineMaker::contrastLine(const LettersInPlay& letters, char expected, char typed) {
    return fill(letters.mask(), [expected, typed](std::size_t place) {
        return place % 2 == 0 ? Need{expected, typed} : Need{typed, expected};
    });
}

}  // namespace zu::coach
