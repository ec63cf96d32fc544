// The word list indexed once per run by the letters each word uses, and the pool that the index
// gives for one set of letters in play: its words, and for each letter the words holding it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "coach/letters_in_play.h"

namespace zu::coach {

class WordIndex;

class WordPool {
public:
    std::size_t size() const { return members.size(); }
    // The i-th word of the pool.
    const std::string& word(std::size_t i) const;
    // Positions in the pool of the words holding letter; empty for a letter out of play.
    const std::vector<std::uint32_t>& holding(char letter) const;

private:
    friend class WordIndex;
    const std::vector<std::string>* words = nullptr;
    std::vector<std::uint32_t> members;
    std::array<std::vector<std::uint32_t>, 26> byLetter;
};

class WordIndex {
public:
    // words: a-z only, as a WordList keeps them.
    explicit WordIndex(std::vector<std::string> words);
    WordIndex(const WordIndex&) = delete;
    WordIndex& operator=(const WordIndex&) = delete;

    const std::vector<std::string>& words() const { return list; }
    // The words made only of letters in allowed, in list order. Costs one pass over the letter
    // sets, not over the words themselves; the pool refers to this index and must not outlive it.
    WordPool poolFor(LetterMask allowed) const;

private:
    std::vector<std::string> list;
    std::vector<LetterMask> letterSets;
};

}  // namespace zu::coach
