// Reading the game text into word groups and handing out words; a word handed out leaves its group.
#include "game/word_source.h"

#include <algorithm>
#include <ios>
#include <streambuf>
#include <string>

#include "console/random.h"
#include "game/chance.h"

namespace zu {
namespace {

constexpr int maxPieceLength = 199;
constexpr int endOfFileByte = 26;
constexpr int screenWidth = 80;
constexpr int columnSpread = 30;  // the new word starts 2 to 31 columns after the previous one
constexpr int speedChanceBase = 30;

// The acceptance percentage of each group number: the place of a group decides how often its words come.
constexpr int groupWeight[maxGroups] = {
    60, 50, 70, 60, 50, 50, 45, 45, 20, 15,
    15, 20, 40, 25, 35, 45, 10, 60, 65, 60,
    5,  5,  5,  3,  3,  3,  10, 10, 10, 10,
    10, 10, 10, 10, 10, 10, 10, 10, 10, 10,
    10, 10, 10, 10, 10, 10, 10, 10, 10, 10,
    10, 10, 10, 10, 10, 10, 10, 10, 10, 10,
};

// Line pieces of the game text as a DOS text-mode stream gives them: carriage returns dropped, byte
// 26 the end of the file. A piece ends at a line feed or after maxPieceLength characters.
class PieceReader {
public:
    explicit PieceReader(std::streambuf* buffer) : buffer(buffer), ended(buffer == nullptr) {}

    // False when the text ended before any character of a new piece.
    bool read(unsigned char* piece, int& length) {
        using traits = std::char_traits<char>;
        length = 0;
        bool gotAny = false;
        while (!ended && length < maxPieceLength) {
            traits::int_type c = next();
            if (traits::eq_int_type(c, traits::eof()) || c == endOfFileByte) {
                ended = true;
                break;
            }
            if (c == '\r') continue;
            gotAny = true;
            if (c == '\n') return true;
            piece[length++] = static_cast<unsigned char>(c);
        }
        return gotAny;
    }

private:
    // A file buffer throws when its file cannot be read (a folder, a failing disk); that ends the
    // text as the end of the file would.
    std::char_traits<char>::int_type next() {
        try {
            return buffer->sbumpc();
        } catch (const std::ios_base::failure&) {
            return std::char_traits<char>::eof();
        }
    }

    std::streambuf* buffer;
    bool ended;
};

}  // namespace

WordSource::WordSource(Random& random, WordPlacement& placement, std::istream& gameText)
    : random(random), placement(placement), stream(&gameText) {}

void WordSource::releaseWords() {
    for (List<std::string>& words : groups) words.clear();
    groupSize.fill(0);
    groupDone.fill(false);
    groupCount = wordCount = doneCount = 0;
}

bool WordSource::addWord(int group, const unsigned char* word, int length) {
    groups[group].append(std::string(reinterpret_cast<const char*>(word), std::size_t(length)));
    ++groupSize[group];
    ++wordCount;
    return wordCount < maxTotalWords;
}

void WordSource::loadWords() {
    releaseWords();
    stream->clear();
    stream->seekg(0);
    PieceReader reader(stream->rdbuf());
    unsigned char piece[maxPieceLength];
    int length = 0;
    int group = 0;
    bool lastEmpty = true;
    bool room = true;
    while (room && reader.read(piece, length)) {
        if (length == 0) {
            if (!lastEmpty) ++group;
            lastEmpty = true;
            room = group < maxGroups;
            continue;
        }
        lastEmpty = false;
        for (int i = 0; room && i < length;) {
            if (piece[i] <= ' ') {
                ++i;
                continue;
            }
            int start = i;
            while (i < length && piece[i] > ' ') ++i;
            if (i - start <= maxWordLength) room = addWord(group, piece + start, i - start);
        }
    }
    groupCount = std::int16_t(std::min(group + 1, maxGroups));
    for (List<std::string>& words : groups) words.reset();
}

bool WordSource::pickWord() {
    int g = random.below(groupCount);
    if (groupCount == 0) return false;
    // The percentage comes first: a group holding words may be passed over many times.
    while (!(chance(random, groupWeight[g]) && !groups[g].isEmpty())) {
        if (groups[g].isEmpty() && !groupDone[g]) {
            groupDone[g] = true;
            ++doneCount;
        }
        if (doneCount == groupCount) return false;
        g = (g + 1) % groupCount;
    }
    takeWord(g);
    return true;
}

// Words near the front of a group come far more often than those further down.
void WordSource::takeWord(int group) {
    List<std::string>& words = groups[group];
    words.reset();
    for (int steps = 0; random.below(groupSize[group]) > steps; ++steps) words.advance();
    const std::string& text = words.current();

    picked = FallingWord{};
    picked.length = std::int16_t(text.size());
    std::copy(text.begin(), text.end(), picked.text);
    int column = (random.below(columnSpread) + placement.lastColumn + placement.lastLength + 1) % screenWidth + 1;
    if (column + picked.length > screenWidth) column = 1;
    picked.column = std::int16_t(column);
    int speedChance = speedChanceBase - picked.length;
    picked.speed = std::int16_t(1 + chance(random, speedChance) + chance(random, speedChance));
    placement.lastColumn = picked.column;
    placement.lastLength = picked.length;

    words.deleteCurrent();
    --groupSize[group];
    --wordCount;
}

}  // namespace zu
