// Tokens are cut from fixed-size chunks, so no line of the file is ever held whole: a token that
// grows past what any kept word could be is dropped as it streams by.
#include "coach/word_list.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace zu::coach {
namespace {

// Room for a longest word with some punctuation around it.
constexpr std::size_t longestToken = longestWord + 8;
constexpr std::size_t chunkBytes = 64 * 1024;

bool isSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool isPunctuation(unsigned char c) {
    return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
}

}  // namespace

void WordList::keep(const std::string& token) {
    std::size_t first = 0, last = token.size();
    while (first < last && isPunctuation(std::uint8_t(token[first]))) ++first;
    while (last > first && isPunctuation(std::uint8_t(token[last - 1]))) --last;
    std::size_t length = last - first;
    if (length < shortestWord || length > longestWord) return;
    if (!std::all_of(token.begin() + long(first), token.begin() + long(last),
                     [](char c) { return isLower(std::uint8_t(c)); }))
        return;
    list.push_back(token.substr(first, length));
}

void WordList::read(std::istream& in) {
    std::array<char, chunkBytes> chunk;
    std::string token;
    bool tooLong = false;
    std::size_t total = 0;
    while (total < maxBytesRead && list.size() < maxWords && in) {
        in.read(chunk.data(), std::streamsize(std::min(chunk.size(), maxBytesRead - total)));
        std::size_t got = std::size_t(in.gcount());
        if (got == 0) break;
        total += got;
        for (std::size_t i = 0; i < got && list.size() < maxWords; ++i) {
            unsigned char c = std::uint8_t(chunk[i]);
            if (!isSpace(c)) {
                if (token.size() < longestToken)
                    token.push_back(char(c));
                else
                    tooLong = true;
                continue;
            }
            if (!tooLong && !token.empty()) keep(token);
            token.clear();
            tooLong = false;
        }
    }
    // A token cut off by the read limit is a piece of a word, not a word.
    if (in.eof() && !tooLong && !token.empty() && list.size() < maxWords) keep(token);
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

std::string WordList::lettersByFrequency() const {
    std::array<std::size_t, 26> count{};
    for (const std::string& word : list)
        for (char c : word) ++count[std::size_t(c - 'a')];
    std::string letters(26, ' ');
    std::iota(letters.begin(), letters.end(), 'a');
    std::stable_sort(letters.begin(), letters.end(),
                     [&](char a, char b) { return count[std::size_t(a - 'a')] > count[std::size_t(b - 'a')]; });
    return letters;
}

}  // namespace zu::coach
