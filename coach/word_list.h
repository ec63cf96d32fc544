// The drill's words: plain lower-case words gathered from files of any content (a dictionary of
// one word a line, or running text), each kept once, and how common each letter is among them.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace zu::coach {

inline constexpr std::size_t shortestWord = 2;
inline constexpr std::size_t longestWord = 20;
// A file is read no further than this, and no more words than this are kept, so a huge or
// endless file costs bounded time and memory.
inline constexpr std::size_t maxBytesRead = std::size_t(16) << 20;
inline constexpr std::size_t maxWords = 400000;

class WordList {
public:
    // Adds the words of in: runs of bytes between white space, with punctuation stripped from
    // either end, kept when what remains is shortestWord to longestWord letters a-z. Capitalised
    // words (names, sentence openings) and words with any other byte are left out.
    void read(std::istream& in);

    // Sorted, each word once.
    const std::vector<std::string>& words() const { return list; }
    bool empty() const { return list.empty(); }

    // The 26 letters, most occurrences over all the words first; equal counts in alphabet order.
    std::string lettersByFrequency() const;

private:
    void keep(const std::string& token);

    std::vector<std::string> list;
};

}  // namespace zu::coach
