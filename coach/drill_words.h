// The words a run drills with, read and indexed once at start: the system dictionary when it
// gives any word, else the words of the bundled texts.
#pragma once

#include <functional>
#include <istream>
#include <memory>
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

// Opens a word file, or gives nothing. The program hands in its data-file opener, which takes
// only regular files and never waits on a read, so no file can hold the drill up.
using OpenWordFile = std::function<std::unique_ptr<std::istream>(const std::string& path)>;

// The words of dictionary when it opens and holds any; otherwise those of the texts that open.
WordList readDrillWords(const std::string& dictionary, const std::vector<std::string>& texts,
                        const OpenWordFile& open);

}  // namespace zu::coach
