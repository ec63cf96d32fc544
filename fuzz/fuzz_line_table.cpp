// Fuzz target for the line table: any bytes as a sample or course file must load exactly the entries
// that DOS text and the 78-character split give, on a stream shared by two tables.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "practice/line_table.h"

namespace {

// The entries written out plainly: carriage returns gone, Ctrl-Z ends the text, each line cut into
// 78-character pieces plus its rest, a final line feed adds nothing, at most 1600 entries. An entry
// is a C string, so a NUL byte ends what it shows.
std::vector<std::string> expectedEntries(const std::string& file) {
    std::string text;
    for (char c : file) {
        if (c == 26) break;
        if (c != 13) text += c;
    }
    std::vector<std::string> entries;
    std::size_t at = 0;
    while (at < text.size() && entries.size() < std::size_t(zu::maxLines)) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        for (std::size_t piece = 0;; piece += 78) {
            std::string entry = line.substr(piece, 78);
            entries.push_back(entry.substr(0, entry.find('\0')));
            if (line.size() - piece < 78 || entries.size() == std::size_t(zu::maxLines)) break;
        }
        at = end + 1;
    }
    return entries;
}

std::vector<std::string> entriesOf(const zu::LineTable& table) {
    std::vector<std::string> out;
    for (int i = 0; i < table.count(); ++i) out.emplace_back(table.line(i));
    return out;
}

void require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string file(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> expected = expectedEntries(file);
    std::istringstream stream(file);
    zu::LineTable first(stream);
    zu::LineTable second(stream);
    require(first.loadLines() == (expected.empty() ? 0 : 1));
    require(entriesOf(first) == expected);
    // The second table starts where the first left the shared stream.
    second.loadLines();
    require(entriesOf(second) == expected);
    require(first.loadLines() == 1 && entriesOf(first) == expected);

    std::istringstream empty;
    first.setSource(empty);
    require(first.count() == expected.size());
    require(first.loadLines() == 0 && first.count() == 0);
    return 0;
}
