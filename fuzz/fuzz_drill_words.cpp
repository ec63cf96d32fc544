// Fuzz target for the drill's words: any bytes as a word file give only plain words, sorted and
// each once, and the lines made from them keep to the letters in play and the line's width.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "coach/line_maker.h"
#include "coach/word_list.h"
#include "console/random.h"

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

bool plainWord(const std::string& word) {
    return word.size() >= zu::coach::shortestWord && word.size() <= zu::coach::longestWord &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zu::coach::WordList list;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    list.read(in);
    const auto& words = list.words();
    require(std::all_of(words.begin(), words.end(), plainWord));
    require(std::adjacent_find(words.begin(), words.end(), std::greater_equal<>()) == words.end());

    std::string byFrequency = list.lettersByFrequency();
    require(byFrequency.size() == 26);
    zu::coach::LettersInPlay letters(byFrequency, std::string(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 8)));
    zu::coach::WordIndex index(words);
    zu::coach::TrigramChain chain(words);
    zu::Random random;
    random.seed(std::uint32_t(size));
    zu::coach::LineMaker maker(index, chain, random);
    for (int i = 0; i < 8; ++i) {
        char focus = letters.letters()[std::size_t(i) % letters.letters().size()];
        std::string line = i % 3 == 2 ? maker.contrastLine(letters, letters.letters()[0], focus) : maker.line(letters, focus);
        require(!line.empty() && line.size() <= zu::coach::lineWidth);
        require((zu::coach::maskOf(line) & ~letters.mask()) == 0);
        require(line.find_first_not_of("abcdefghijklmnopqrstuvwxyz ") == std::string::npos);
        if (i % 4 == 3) letters.addNext();
    }
    return 0;
}
