// Sentence practice on a keyboard built from the system's keymap: a German line of the UTF-8
// fixture, its Z, Ü, Ä and ß keys lit in turn, and the codes a German keyboard sends counted right.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/keyboard_source.h"
#include "app/tutor.h"
#include "keyboard/system_keymap.h"
#include "tests/practice/practice_screen.h"
#include "tests/support/script.h"
#include "tests/support/temp_folder.h"

namespace zu {
namespace {

using practice_test::framed;
using script::attrsOf;
using script::rowOf;

constexpr int esc = 27;
// The line as the screen shows it, in code page 437.
const std::string shownLine = "Zum Fr\x81hst\x81" "ck gibt es M\x81sli, K\x84se und einen gro\xe1" "en Becher Tee.";

// A line of the German fixture, as its file holds it.
std::string fixtureLine(const std::string& start) {
    std::ifstream in(ZU_SOURCE_DIR "/tests/fixtures/german.txt", std::ios::binary);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(start)) return line + "\n";
    ADD_FAILURE() << "no line " << start;
    return {};
}

// The practice keyboard (origin 2, 10) with the German layout inside the frame: the upper letter
// row in the colours of its fingers, on the black the menu leaves behind it.
constexpr int paper = 0x07, frame = 0x09;
std::string framedRow(const std::vector<std::pair<int, std::string>>& pieces) {
    std::string row = rowOf(pieces);
    row.front() = row.back() = char(practice_test::frameChar);
    return row;
}
const std::string upperRow = framedRow({{14, "Q"}, {19, "W"}, {24, "E"}, {29, "R"}, {34, "T"}, {39, "Z"}, {44, "U"},
                                        {49, "I"}, {54, "O"}, {59, "P"}, {64, "\x9a"}, {69, "+*"}});
std::string upperColours(int litX) {
    std::vector<std::pair<int, int>> cells = {{1, frame},  {14, 12}, {19, 14}, {24, 10}, {29, 11}, {34, 11}, {39, 13},
                                              {44, 13},    {49, 15}, {54, 3},  {59, 6},  {64, 6},  {69, 6},  {70, 6},
                                              {80, frame}};
    for (auto& [x, attr] : cells)
        if (x == litX) attr = practice_test::highlight;
    return attrsOf(paper, cells);
}

struct TypingCase {
    const char* name;
    std::string typed;  // the codes the learner's keys give
    const char* figures;
};

void PrintTo(const TypingCase& c, std::ostream* out) { *out << c.name; }

class KeymapPractice : public ::testing::TestWithParam<TypingCase> {
protected:
    void SetUp() override {
        if (!systemKeymapsBuiltIn()) GTEST_SKIP() << "built without libxkbcommon";
        folder.write("zu.txt", fixtureLine("Zum Fr"));
        folder.write("zucourse.txt", "one\n");
        folder.write("zugame.txt", "word\n");
    }

    // Types typed from `from` up to (not including) the place of `upto` in the line, 200 ms a key.
    void typeUpTo(std::size_t from, std::size_t upto) {
        for (std::size_t i = from; i < upto; ++i) script::key(std::uint8_t(GetParam().typed[i]), 200);
    }

    script::Session session;
    testing::TempFolder folder;
};

TEST_P(KeymapPractice, GermanKeysLitInTurnAndTheirCodesCountRight) {
    script::key('x');
    script::key('3');
    script::probe([] {
        EXPECT_EQ(script::row(8), framed(shownLine));
        EXPECT_EQ(script::row(14), upperRow);
        EXPECT_EQ(script::attrs(14), upperColours(39));
    });
    std::size_t umlaut = shownLine.find('\x81'), aUmlaut = shownLine.find('\x84'), sharpS = shownLine.find('\xe1');
    typeUpTo(0, umlaut);
    script::probe([] {
        EXPECT_EQ(script::row(14), upperRow);
        EXPECT_EQ(script::attrs(14), upperColours(64));
    });
    typeUpTo(umlaut, aUmlaut);
    script::probe([] {
        EXPECT_EQ(script::text(66, 16, 1), "\x8e");
        EXPECT_EQ(script::attrAt(66, 16), practice_test::highlight);
    });
    typeUpTo(aUmlaut, sharpS);
    script::probe([] {
        EXPECT_EQ(script::text(62, 12, 2), "\xe1?");
        EXPECT_EQ(script::attrAt(62, 12), practice_test::highlight);
        EXPECT_EQ(script::attrAt(63, 12), 6);
    });
    typeUpTo(sharpS, shownLine.size());
    script::key('x');
    script::probe([] { EXPECT_EQ(script::row(21), framed(GetParam().figures)); });
    script::key(esc);
    script::key('0');
    script::key('x');

    Tutor tutor(session.console, {"zu.txt", "zucourse.txt", KeyboardSource::keymap("de"), "zu.rec"}, DisplayMode::colour);
    std::string unreadable;
    ASSERT_TRUE(readKeyboard(KeyboardSource::keymap("de"), tutor.keyTable(), unreadable));
    tutor.mainMenu();
    EXPECT_TRUE(script::queueEmpty());
}

std::string withPlainVowels(std::string line) {
    for (char& c : line) {
        if (c == '\x81') c = 'u';
        if (c == '\x84') c = 'a';
        if (c == '\xe1') c = 's';
    }
    return line;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeymapPractice,
    ::testing::Values(TypingCase{"UmlautsAndSharpS", shownLine, "     Keys/min: 306  Accuracy: 100%  WPM: 54"},
                      TypingCase{"PlainLettersInstead", withPlainVowels(shownLine),
                                 "     Keys/min: 306  Accuracy: 91%  WPM: 54"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zu
