// Files are checked to be regular before they are opened: opening a named pipe that nobody
// writes to would wait for ever.
#include "coach/drill_words.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace zu::coach {
namespace {

void readFile(WordList& list, const std::string& path) {
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) return;
    std::ifstream in(path, std::ios::binary);
    if (in) list.read(in);
}

}  // namespace

DrillWords::DrillWords(const WordList& list)
    : index(list.words()), chain(list.words()), byFrequency(list.lettersByFrequency()) {}

WordList readDrillWords(const std::string& dictionary, const std::vector<std::string>& texts) {
    WordList list;
    readFile(list, dictionary);
    if (!list.empty()) return list;
    for (const std::string& text : texts) readFile(list, text);
    return list;
}

}  // namespace zu::coach
