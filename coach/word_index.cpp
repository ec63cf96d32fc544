// A word's letters as one mask make "uses only letters in play" a single test per word.
#include "coach/word_index.h"

namespace zu::coach {
namespace {
bool lettersOnly(const std::string& word) {
    return !word.empty() && word.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos;
}
}  // namespace

const std::string& WordPool::word(std::size_t i) const { return (*words)[members[i]]; }

const std::vector<std::uint32_t>& WordPool::holding(char letter) const {
    static const std::vector<std::uint32_t> none;
    return letter >= 'a' && letter <= 'z' ? byLetter[std::size_t(letter - 'a')] : none;
}

WordIndex::WordIndex(std::vector<std::string> words) : list(std::move(words)) {
    letterSets.reserve(list.size());
    // A word with any other byte gets no letters and so joins no pool.
    for (const std::string& word : list) letterSets.push_back(lettersOnly(word) ? maskOf(word) : 0);
}

WordPool WordIndex::poolFor(LetterMask allowed) const {
    WordPool pool;
    pool.words = &list;
    for (std::size_t i = 0; i < list.size(); ++i) {
        LetterMask letters = letterSets[i];
        if (letters == 0 || (letters & ~allowed) != 0) continue;
        std::uint32_t position = std::uint32_t(pool.members.size());
        pool.members.push_back(std::uint32_t(i));
        for (std::size_t letter = 0; letter < 26; ++letter)
            if ((letters >> letter) & 1) pool.byLetter[letter].push_back(position);
    }
    return pool;
}

}  // namespace zu::coach
