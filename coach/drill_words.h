// The words a run drills with, read and indexed once at start: the system dictionary when it
// gives any word, else the words of the bundled texts.
#pragma once

#include <string>
#include <vector>

#include "coach/trigram_chain.h"
#include "coach/word_index.h"
#include "coach/word_list.h"

namespace zu::coach {

inline constexpr const char* systemDictionary = "/usr/share/dict/words";

struct DrillWords {
    explicit DrillWords(const WordList& list);

    WordIndex index;
    TrigramChain chain;
    // Every letter, the most common in the words first.
    std::string byFrequency;
};

// The words of dictionary when it is a regular file holding any; otherwise those of the texts
// (the ones that are regular files). Nothing here blocks: a pipe or a device is not read.
WordList readDrillWords(const std::string& dictionary, const std::vector<std::string>& texts);

}  // namespace zu::coach
