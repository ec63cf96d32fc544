// The File item's dialogue on the script device with real files: the screen, Esc, both failure
// paths with the fall-back to the file in use, and the 58-character name field.
#include "app/file_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "practice/line_table.h"
#include "tests/support/script.h"

namespace zu {
namespace {

namespace fs = std::filesystem;

const std::string example = "  For example: f:\\mylove\\tylo.txt;   f:\\toeng.txt";
const std::string apology = "Sorry, can open this file.";

// Fills a row to the full 80 columns, as script::row returns it. s must not be longer than 80, or
// the unsigned subtraction wraps round.
std::string padded(const std::string& s) { return s + std::string(80 - s.size(), ' '); }
// Columns count from 1, so x = 10 puts nine spaces before the text.
std::string at(int x, const std::string& s) { return std::string(std::size_t(x - 1), ' ') + s; }

// Writes the attribute as two hex digits for each cell, the form script::attrs uses: hex(10, 3) is
// "0a0a0a". The buffer has room for the two digits and the closing zero.
std::string hex(int attr, int cells) {
    char two[3];
    std::snprintf(two, sizeof two, "%02x", attr);
    std::string out;
    for (int i = 0; i < cells; ++i) out += two;
    return out;
}

// Two digits a cell and columns from 1: column 10 begins at character 18.
std::string attrSpan(int x, int y, int cells) {
    return script::attrs(y).substr(std::size_t(2 * (x - 1)), std::size_t(2 * cells));
}

// 62 cells from column 9 to column 70: a corner, 60 line characters and a corner.
std::string frameEdge(char left, char right) { return at(9, left + std::string(60, '\xCD') + right); }

// The lines a fresh table bound to the stream loads: what the practice objects would get from it.
std::vector<std::string> linesOn(std::istream& stream) {
    LineTable table(stream);
    table.loadLines();
    std::vector<std::string> out;
    for (int i = 0; i < table.count(); ++i) out.emplace_back(table.line(i));
    return out;
}

class FileChoiceTest : public ::testing::Test {
protected:
    // dir must be set before the two writes, which build their paths from it. The CR LF endings in
    // good.txt let the later tests show that neither character reaches the loaded lines.
    void SetUp() override {
        char pattern[] = "/tmp/zu-file-choice-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        oldFile = write("old.txt", "old line\n");
        goodFile = write("good.txt", "new one\r\nnew two\r\n");
        activeName = "zu.txt";
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string write(const std::string& name, const std::string& content) {
        std::string path = dir + "/" + name;
        // Binary mode keeps the line endings as given, and the temporary stream has written and
        // closed the file before the path is returned.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    // Puts the fixture in the state of a program with a sample in use: name, stream and flag
    // agree. A failed ASSERT leaves only this helper, with sampleOpen still false.
    void openOld() {
        activeName = oldFile;
        ASSERT_TRUE(stream.open(activeName.c_str()));
        sampleOpen = true;
    }
    // The dialogue reads from the script, so keys and probes have to be queued before this call.
    SampleChange choose() { return chooseSampleName(session.console, activeName, stream, sampleOpen); }

    script::Session session;
    std::string dir, oldFile, goodFile;
    std::string activeName;
    TextFile stream;
    bool sampleOpen = false;
};

TEST_F(FileChoiceTest, ShowsTheExplanationAndTheNameField) {
    script::keys("ab");
    // The probe waits in the queue behind the two keys, so it sees the screen after both have been
    // typed.
    script::probe([] {
        EXPECT_EQ(script::row(14), padded(at(10, "You can input a file name where the samples can come from.")));
        EXPECT_EQ(script::row(15), padded(at(10, "File name: ")));
        EXPECT_EQ(script::row(16), padded(frameEdge('\xC9', '\xBB')));
        // The literal is split because a and b are hex digits: "\xBAab" would be read as one
        // overlong escape. Two letters and 58 spaces fill the 60 cells inside the frame.
        EXPECT_EQ(script::row(17), padded(at(9, "\xBA" "ab" + std::string(58, ' ') + "\xBA")));
        EXPECT_EQ(script::row(18), padded(frameEdge('\xC8', '\xBC')));
        EXPECT_EQ(script::row(20), padded(at(10, example)));
        EXPECT_EQ(script::row(21), padded(at(10, "This will affect function 'Sentence' and 'Text'.")));
        EXPECT_EQ(attrSpan(10, 14, 58), hex(10, 58));
        EXPECT_EQ(attrSpan(10, 20, int(example.size())), hex(10, int(example.size())));
        EXPECT_EQ(attrSpan(9, 16, 62), hex(15, 62));
        EXPECT_EQ(attrSpan(10, 17, 2), hex(15, 2));
    });
    // No key ends the dialogue, so it asks for more than the script holds, and the exception is
    // the expected way out.
    EXPECT_THROW(choose(), script::ScriptEnded);
}

struct NoChoiceCase {
    const char* name;
    bool fileOpen;
    bool typeName;
    const char* ending;
};
// GoogleTest finds this through the type's namespace and prints the case's name instead of its raw
// bytes.
void PrintTo(const NoChoiceCase& c, std::ostream* os) { *os << c.name; }

class FileChoiceNoChoice : public FileChoiceTest, public ::testing::WithParamInterface<NoChoiceCase> {};

TEST_P(FileChoiceNoChoice, ChangesNothing) {
    const NoChoiceCase& c = GetParam();
    if (c.fileOpen) openOld();
    std::string before = activeName;
    if (c.typeName) script::keys(goodFile);
    script::keys(c.ending);
    EXPECT_EQ(choose(), SampleChange::none);
    // An empty queue shows that the dialogue read every key, down to the one that ended it.
    EXPECT_TRUE(script::queueEmpty());
    EXPECT_EQ(activeName, before);
    EXPECT_EQ(sampleOpen, c.fileOpen);
    EXPECT_EQ(stream.is_open(), c.fileOpen);
    if (c.fileOpen) {
        // The stream must still deliver the old file from its first line, not merely be open.
        EXPECT_EQ(linesOn(stream), std::vector<std::string>{"old line"});
    }
}

// Esc discards even a name that would open, and a field emptied with Backspace counts as empty on
// Enter.
INSTANTIATE_TEST_SUITE_P(Keys, FileChoiceNoChoice,
                         ::testing::Values(NoChoiceCase{"EscAfterTypingWithAFileOpen", true, true, "\x1b"},
                                           NoChoiceCase{"EscAfterTypingWithoutAFile", false, true, "\x1b"},
                                           NoChoiceCase{"EnterOnAnEmptyField", true, false, "\r"},
                                           NoChoiceCase{"BackspacedToEmpty", false, false, "ab\b\b\r"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileChoiceTest, GoodNameWithAFileOpenReopensTheStreamOnIt) {
    openOld();
    script::keys(goodFile + "\r");
    EXPECT_EQ(choose(), SampleChange::reopened);
    EXPECT_EQ(activeName, goodFile);
    EXPECT_TRUE(sampleOpen);
    // Read through the same stream object that held the old file, so whoever keeps a reference to
    // it gets the new lines.
    EXPECT_EQ(linesOn(stream), (std::vector<std::string>{"new one", "new two"}));
}

TEST_F(FileChoiceTest, GoodNameWithoutAFileOpensTheFirst) {
    script::keys(goodFile + "\r");
    EXPECT_EQ(choose(), SampleChange::firstOpened);
    EXPECT_EQ(activeName, goodFile);
    EXPECT_TRUE(sampleOpen);
    EXPECT_EQ(linesOn(stream), (std::vector<std::string>{"new one", "new two"}));
}

struct BadNameCase {
    const char* name;
    const char* path;  // under the test folder; "" names the folder itself
};
void PrintTo(const BadNameCase& c, std::ostream* os) { *os << c.name; }

// The directory case matters because on Linux a folder can be opened for reading and fails only
// when read, so a successful open does not prove a usable file.
class FileChoiceBadName : public FileChoiceTest, public ::testing::WithParamInterface<BadNameCase> {
protected:
    std::string badName() const { return dir + GetParam().path; }
};

TEST_P(FileChoiceBadName, WithAFileOpenApologisesAndKeepsTheFileInUse) {
    openOld();
    script::keys(badName() + "\r");
    script::probe([] {
        // The 26 characters of the apology cover the start of the example line, and the rest of
        // the example stays visible behind them.
        EXPECT_EQ(script::row(20), padded(at(10, apology + example.substr(apology.size()))));
        EXPECT_EQ(attrSpan(10, 20, int(apology.size())), hex(14, int(apology.size())));
        EXPECT_EQ(script::row(18), padded(frameEdge('\xC8', '\xBC')));
        EXPECT_EQ(script::row(19), padded(""));
    });
    // The message waits for a key; the empty queue checked below shows that this one was taken.
    script::key('k');
    EXPECT_EQ(choose(), SampleChange::none);
    EXPECT_TRUE(script::queueEmpty());
    EXPECT_EQ(activeName, oldFile);
    EXPECT_TRUE(sampleOpen);
    EXPECT_EQ(linesOn(stream), std::vector<std::string>{"old line"});
}

TEST_P(FileChoiceBadName, WithoutAFileApologisesOnTheFrameAndBelow) {
    script::keys(badName() + "\r");
    script::probe([] {
        std::string edge = frameEdge('\xC8', '\xBC');
        // The edge string holds eight spaces and the corner before the apology, which therefore
        // starts in column 10 and replaces 26 of the frame's line characters.
        EXPECT_EQ(script::row(18), padded(edge.substr(0, 9) + apology + edge.substr(9 + apology.size())));
        EXPECT_EQ(script::row(19), padded(at(10, "You have to declare a proper file to do sentence pratice.")));
        EXPECT_EQ(script::row(20), padded(at(10, example)));
        EXPECT_EQ(attrSpan(10, 18, int(apology.size())), hex(14, int(apology.size())));
        EXPECT_EQ(attrSpan(10, 19, 57), hex(14, 57));
    });
    script::key('k');
    EXPECT_EQ(choose(), SampleChange::none);
    EXPECT_TRUE(script::queueEmpty());
    EXPECT_EQ(activeName, "zu.txt");
    EXPECT_FALSE(sampleOpen);
    EXPECT_FALSE(stream.is_open());
}

INSTANTIATE_TEST_SUITE_P(Names, FileChoiceBadName,
                         ::testing::Values(BadNameCase{"MissingFile", "/missing.txt"},
                                           BadNameCase{"Directory", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileChoiceTest, NameFieldTakesFiftyEightCharactersAndNoMore) {
    std::string name = dir + "/";
    // Fills the name up to exactly 58: the folder and slash take 27 characters and ".txt" takes 4,
    // which leaves 27 n's.
    name += std::string(58 - name.size() - 4, 'n') + ".txt";
    ASSERT_EQ(name.size(), 58u);
    write(name.substr(dir.size() + 1), "long named\n");
    // The x is the 59th character and must be dropped; otherwise the name would no longer match
    // the file just written.
    script::keys(name + "x");
    script::probe([&] {
        // Two blank cells follow the 58 characters, since the frame is 60 wide inside.
        EXPECT_EQ(script::row(17), padded(at(9, "\xBA" + name + "  \xBA")));
    });
    script::keys("\r");
    EXPECT_EQ(choose(), SampleChange::firstOpened);
    EXPECT_EQ(activeName, name);
    EXPECT_EQ(linesOn(stream), std::vector<std::string>{"long named"});
}

}  // namespace
}  // namespace zu
