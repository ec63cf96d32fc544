// Which files give the drill its words; how a file is opened is the caller's.
#include "coach/drill_words.h"

namespace zu::coach {
namespace {

void readFile(WordList& list, const std::string& path, const OpenWordFile& open) {
    if (path.empty()) return;
    if (std::unique_ptr<std::istream> in = open(path)) list.read(*in);
}

}  // namespace

DrillWords::DrillWords(const WordList& list)
    : index(list.words()), chain(list.words()), byFrequency(list.lettersByFrequency()) {}

WordList readDrillWords(const std::string& dictionary, const std::vector<std::string>& texts,
                        const OpenWordFile& open) {
    WordList list;
    readFile(list, dictionary, open);
    if (!list.empty()) return list;
    for (const std::string& text : texts) readFile(list, text, open);
    return list;
}

}  // namespace zu::coach
