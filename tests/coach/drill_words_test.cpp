// Where the drill's words come from: the dictionary when it gives any word, else the texts; a
// dictionary that is missing, empty, a folder or a pipe is passed over without waiting on it.
#include "coach/drill_words.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "app/open_file.h"
#include "tests/support/temp_folder.h"

namespace zu::coach {
namespace {

using Words = std::vector<std::string>;

// What readDrillWords finds at the dictionary path. A new value needs its own case in the switch
// below, which makes that thing on disk, and a row in sourceCases.
enum class Dictionary { words, missing, empty, folder, pipe, onlyCapitals };

struct SourceCase {
    const char* name;
    Dictionary dictionary;
    Words expected;
};

// googletest builds the fixture anew for each case, so no case sees a dictionary left by the one
// before.
class DrillWordsSourceTest : public ::testing::TestWithParam<SourceCase> {
protected:
    testing::TempFolder folder;
};

TEST_P(DrillWordsSourceTest, TakesTheDictionaryWhenItGivesWordsElseTheTexts) {
    std::string dictionary = folder.path() + "/words";
    switch (GetParam().dictionary) {
        // "Pear" has a capital and "plum's" an apostrophe inside, so only apple and plum are left.
        // The texts are written in this case too, and none of their words may show up.
        case Dictionary::words: folder.write("words", "apple\nPear\nplum's\nplum\n"); break;
        case Dictionary::missing: break;
        case Dictionary::empty: folder.write("words", ""); break;
        case Dictionary::folder: ASSERT_EQ(mkdir(dictionary.c_str(), 0700), 0); break;
        // A plain blocking open of a pipe for reading waits until somebody opens it for writing,
        // which nobody does here, so the test would hang instead of failing.
        case Dictionary::pipe: ASSERT_EQ(mkfifo(dictionary.c_str(), 0600), 0); break;
        case Dictionary::onlyCapitals: folder.write("words", "Apple\nPEAR\n"); break;
    }
    folder.write("sample.txt", "The cat sat on the mat.\n");
    // Both texts have to be read for textWords to come out. The third path in the call below is
    // never written, so a missing text must not spoil the others.
    folder.write("course.txt", "fff jjj\nfjf jfj\n");
    EXPECT_EQ(readDrillWords(dictionary, {folder.path() + "/sample.txt", folder.path() + "/course.txt",
                                          folder.path() + "/no-such-game.txt"},
                             openedRegularFile)
                  .words(),
              GetParam().expected);
}

// In alphabet order, as words() gives them. "The" is dropped for its capital while "the" stays,
// and "mat." loses its full stop. This must stay above sourceCases, which copies it while the
// file's constants are being set up in order.
const Words textWords{"cat", "fff", "fjf", "jfj", "jjj", "mat", "on", "sat", "the"};

const SourceCase sourceCases[] = {
    {"DictionaryWords", Dictionary::words, {"apple", "plum"}},
    {"NoDictionary", Dictionary::missing, textWords},
    {"EmptyDictionary", Dictionary::empty, textWords},
    {"DictionaryAFolder", Dictionary::folder, textWords},
    {"DictionaryAPipeNobodyWrites", Dictionary::pipe, textWords},
    {"DictionaryOfNoPlainWord", Dictionary::onlyCapitals, textWords},
};

INSTANTIATE_TEST_SUITE_P(Sources, DrillWordsSourceTest, ::testing::ValuesIn(sourceCases),
                         [](const ::testing::TestParamInfo<SourceCase>& info) { return info.param.name; });

TEST(DrillWords, NoWordsAnywhereStillGiveEveryLetterInOrder) {
    DrillWords words(readDrillWords("/nonexistent/words", {}, openedRegularFile));
    EXPECT_TRUE(words.index.words().empty());
    EXPECT_EQ(words.byFrequency, "abcdefghijklmnopqrstuvwxyz");
}

}  // namespace
}  // namespace zu::coach
