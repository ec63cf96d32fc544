// Pseudo-words for when too few real words fit the letters in play: a chain over letter
// trigrams counted from the word list, so what it makes reads like the learner's language.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "coach/letters_in_play.h"

namespace zu {
class Random;
}

namespace zu::coach {

inline constexpr std::size_t shortestPseudoWord = 3;
inline constexpr std::size_t longestPseudoWord = 8;

class TrigramChain {
public:
    explicit TrigramChain(const std::vector<std::string>& words);

    // A pseudo-word of shortestPseudoWord to longestPseudoWord letters, all in allowed (which
    // must hold at least one letter). Each letter follows the two before it as often as it does
    // in the words; where the words never go on with an allowed letter, any allowed letter does.
    std::string word(Random& random, LetterMask allowed) const;

private:
    // Symbols: 0 the edge of a word, 1-26 the letters a-z.
    static constexpr std::size_t symbols = 27;
    std::size_t count(std::size_t first, std::size_t second, std::size_t next) const {
        return counts[(first * symbols + second) * symbols + next];
    }

    std::vector<std::size_t> counts = std::vector<std::size_t>(symbols * symbols * symbols, 0);
};

}  // namespace zu::coach
