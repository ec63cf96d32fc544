// Fuzz target for the game word source: any bytes as the game text load exactly the groups the
// text holds (DOS text, 199-character pieces, 19-character words, 60 groups, 32767 words), and every
// word handed out fits the screen, once, until the source is empty.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "console/random.h"
#include "game/word_source.h"

namespace zu {
struct WordSourceTestAccess {
    // Copies the loaded groups out in order, walking each list with the list's own cursor, which
    // is why it is rewound both before and after.
    static std::vector<std::vector<std::string>> groups(WordSource& source) {
        std::vector<std::vector<std::string>> out;
        for (int g = 0; g < source.groupCount; ++g) {
            out.emplace_back();
            List<std::string>& words = source.groups[std::size_t(g)];
            for (words.reset(); !words.atEnd(); words.advance())
                out.back().emplace_back(words.current());
            words.reset();
        }
        return out;
    }
};
}  // namespace zu

namespace {

using Groups = std::vector<std::vector<std::string>>;

void require(bool holds) {
    if (!holds) std::abort();
}

// The pieces a line reader with a limit of 199 gives: a line feed right after a full piece still
// ends a piece, an empty one.
std::vector<std::string> piecesOf(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        bool fed = end != std::string::npos;
        if (!fed) end = text.size();
        std::size_t length = end - at;
        for (std::size_t k = 0; k < length; k += 199) pieces.push_back(text.substr(at + k, std::min<std::size_t>(199, length - k)));
        // True for a blank line and for a line that exactly fills its pieces: 398 characters and a
        // line feed give 199, 199 and an empty piece, while 200 give 199 and 1.
        if (fed && length % 199 == 0) pieces.emplace_back();
        at = end + 1;
    }
    return pieces;
}

// There is always a first group, even for an empty text. A run of empty pieces opens one new group
// and leading ones open none: "a\n\n\nb" gives {a} and {b}. A trailing blank line leaves an empty
// last group, so "a\n\n" gives {a} and {}.
Groups expectedGroups(const std::string& file) {
    std::string text;
    for (char c : file) {
        if (c == 26) break;
        if (c != '\r') text += c;
    }
    Groups groups(1);
    bool lastEmpty = true;
    int words = 0;
    for (const std::string& piece : piecesOf(text)) {
        if (piece.empty()) {
            if (!lastEmpty) {
                // With all groups in use, the next separator ends the reading; later words are
                // dropped, not added to the last group.
                if (groups.size() == zu::maxGroups) break;
                groups.emplace_back();
            }
            lastEmpty = true;
            continue;
        }
        // A piece of spaces alone also lands here: it adds no word and does not separate groups.
        lastEmpty = false;
        std::string word;
        // The extra step past the end closes a word that reaches the end of the piece, so a word
        // across a 199-character cut counts as two.
        for (std::size_t i = 0; i <= piece.size(); ++i) {
            if (i < piece.size() && static_cast<unsigned char>(piece[i]) > ' ') {
                word += piece[i];
                continue;
            }
            // A word over the limit is dropped whole, not shortened.
            if (!word.empty() && word.size() <= std::size_t(zu::maxWordLength)) {
                groups.back().push_back(word);
                if (++words == zu::maxTotalWords) return groups;
            }
            word.clear();
        }
    }
    return groups;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string file(reinterpret_cast<const char*>(data), size);
    Groups expected = expectedGroups(file);
    std::istringstream stream(file);
    zu::Random random;
    zu::WordPlacement placement;
    zu::WordSource source(random, placement, stream);
    source.loadWords();
    require(zu::WordSourceTestAccess::groups(source) == expected);

    // Counts copies, so a word that occurs twice may be handed out twice.
    std::map<std::string, int> left;
    int total = 0;
    for (const auto& group : expected)
        for (const std::string& word : group) ++left[word], ++total;
    require(source.totalWords() == total);

    // Seeding from the input's size makes the picks repeat when the same input is run again.
    random.seed(std::uint32_t(size));
    while (source.pickWord()) {
        const zu::FallingWord& word = source.newWord();
        std::string text(reinterpret_cast<const char*>(word.text));
        // A word not in the text starts at 0 here and drops to -1, which fails. As each pick uses
        // up one count, the loop cannot run more than total times.
        require(--left[text] >= 0);
        require(word.length == int(text.size()) && word.length >= 1 && word.length <= zu::maxWordLength);
        require(word.column >= 1 && word.column + word.length <= 80);
        require(word.row == 2 && word.speed >= 1 && word.speed <= 3 && word.typed == -1);
    }
    require(source.totalWords() == 0);
    require(!source.pickWord());
    return 0;
}
