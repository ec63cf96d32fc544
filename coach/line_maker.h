// The drill's lines: words of the letters in play, most of them holding the focus letter, or
// words of two confused letters side by side; pseudo-words fill in where real words are few.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "coach/letters_in_play.h"
#include "coach/trigram_chain.h"
#include "coach/word_index.h"

namespace zu {
class Random;
}

namespace zu::coach {

// As wide as the line engine shows a line.
inline constexpr std::size_t lineWidth = 78;
// Below this many real words for the letters in play, every other word is a pseudo-word.
inline constexpr std::size_t fewestRealWords = 15;
// Of every four words, three hold the focus letter and one is any word of the letters in play.
inline constexpr std::size_t wordsPerFreeWord = 4;

class LineMaker {
public:
    LineMaker(const WordIndex& index, const TrigramChain& chain, Random& random);

    // At most lineWidth characters: words separated by one space, none the same as the word
    // before it (across lines too).
    std::string line(const LettersInPlay& letters, char focus);
    // Words holding expected and words holding typed in turn, each best without the other letter,
    // so the learner tells the two apart.
    std::string contrastLine(const LettersInPlay& letters, char expected, char typed);

    // The pool of the letters in play, built when they change.
    const WordPool& pool(LetterMask letters);

private:
    // What one place of a line asks for: a word holding required (any word for 0), best one
    // without avoided (none for 0).
    struct Need {
        char required;
        char avoided;
    };
    template <class NeedAt>
    std::string fill(LetterMask letters, NeedAt needAt);
    std::string wordFor(LetterMask letters, Need need);
    std::string realWord(Need need);
    std::string pseudoWord(LetterMask letters, Need need);

    const WordIndex& index;
    const TrigramChain& chain;
    Random& random;
    std::optional<LetterMask> pooled;
    WordPool currentPool;
    std::string previous;
    std::size_t wordsMade = 0;
};

}  // namespace zu::coach
