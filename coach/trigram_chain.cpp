// Counting and walking the chain; a walk reads one row of 27 counts per letter, so a word costs
// the same however large the word list was.
#include "coach/trigram_chain.h"

#include <array>

#include "coach/pick.h"

namespace zu::coach {
namespace {

constexpr std::size_t edge = 0;

std::size_t symbolOf(char letter) { return std::size_t(letter - 'a') + 1; }
char letterOf(std::size_t symbol) { return char('a' + int(symbol) - 1); }
bool allows(LetterMask allowed, std::size_t symbol) { return (allowed >> (symbol - 1)) & 1; }

}  // namespace

TrigramChain::TrigramChain(const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        if (word.empty() || word.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) continue;
        std::size_t first = edge, second = edge;
        for (char c : word) {
            std::size_t next = symbolOf(c);
            ++counts[(first * symbols + second) * symbols + next];
            first = second;
            second = next;
        }
        ++counts[(first * symbols + second) * symbols + edge];
    }
}

std::string TrigramChain::word(Random& random, LetterMask allowed) const {
    std::string out;
    std::size_t first = edge, second = edge;
    while (out.size() < longestPseudoWord) {
        bool mayEnd = out.size() >= shortestPseudoWord;
        std::array<std::size_t, symbols> weight{};
        std::size_t total = 0;
        for (std::size_t next = 0; next < symbols; ++next) {
            bool open = next == edge ? mayEnd : allows(allowed, next);
            if (open) total += weight[next] = count(first, second, next);
        }
        if (total == 0) {
            if (mayEnd) break;
            // The words lead nowhere from here within the letters allowed: any of them will do.
            for (std::size_t next = 1; next < symbols; ++next)
                if (allows(allowed, next)) total += weight[next] = 1;
            if (total == 0) break;
        }
        std::size_t draw = pickBelow(random, total), next = 0;
        while (draw >= weight[next]) draw -= weight[next++];
        if (next == edge) break;
        out.push_back(letterOf(next));
        first = second;
        second = next;
    }
    return out;
}

}  // namespace zu::coach
