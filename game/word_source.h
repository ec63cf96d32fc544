// The supply of falling words: the game text read into up to 60 numbered groups of words, handed out
// one at a time with a group chosen by its weight. Drawing and moving the words is FallingWord's.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <string>

#include "game/falling_word.h"
#include "game/list.h"

namespace zu {

inline constexpr int maxGroups = 60;
// A load stops at this many words, so a huge game text costs bounded memory and time.
inline constexpr std::int16_t maxTotalWords = 32767;

class Random;

// Where the last word handed out went; kept for the whole run and shared by every source.
struct WordPlacement {
    std::int16_t lastColumn = 1;
    std::int16_t lastLength = 0;
};

class WordSource {
public:
    // Reads nothing until loadWords; the stream stays the caller's.
    WordSource(Random& random, WordPlacement& placement, std::istream& gameText);
    WordSource(const WordSource&) = delete;
    WordSource& operator=(const WordSource&) = delete;

    // Reads the game text again from its first byte. Lines are taken in pieces of at most 199
    // characters; an empty piece ends a group; words longer than 19 characters are skipped, and
    // the load stops at the 61st group or the 32768th word.
    void loadWords();
    // Takes one word out of the source into newWord, placed and given a speed; false when no group
    // holds a word (then false until the next load).
    bool pickWord();

    std::int16_t totalWords() const { return wordCount; }
    const FallingWord& newWord() const { return picked; }

private:
    friend struct WordSourceTestAccess;

    void releaseWords();
    // False once the source holds as many words as it may.
    bool addWord(int group, const unsigned char* word, int length);
    void takeWord(int group);

    std::array<List<std::string>, maxGroups> groups;
    std::array<std::int16_t, maxGroups> groupSize{};
    std::array<bool, maxGroups> groupDone{};
    Random& random;
    WordPlacement& placement;
    std::istream* stream;
    std::int16_t groupCount = 0;
    std::int16_t wordCount = 0;
    std::int16_t doneCount = 0;
    FallingWord picked;
};

}  // namespace zu
