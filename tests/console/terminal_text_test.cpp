// Lines for the terminal: what a name or a message from a file may hold, and what reaches the
// terminal of it.
#include "console/terminal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zu {
namespace {

// Compares what terminalSafe returns with the text expected for each input. Printable ASCII and
// well-formed UTF-8 characters pass unchanged, while control characters and bytes that form no
// valid character turn into visible escapes, one for each byte.
struct SafeCase {
    const char* name;
    std::string text;
    std::string shown;
};

class TerminalSafe : public ::testing::TestWithParam<SafeCase> {};

TEST_P(TerminalSafe, ShowsControlsAndStrayBytesAsEscapes) { EXPECT_EQ(terminalSafe(GetParam().text), GetParam().shown); }

// The bytes c2 9b are well-formed UTF-8 but encode a control, so they are escaped, while c2 a0
// lies just past the controls and is kept. The bytes f4 90 80 80 would be 0x110000, one past the
// last code point. The NUL row passes its length, since a string built from the literal alone
// would end at the NUL.
const SafeCase safeCases[] = {
    {"PrintableAsciiKept", "zu: cannot read the course a b~/c.txt", "zu: cannot read the course a b~/c.txt"},
    {"TitleChangeAndColour", "\x1b]0;PWN\x07\x1b[31mRED", "\\x1b]0;PWN\\x07\\x1b[31mRED"},
    {"TabNewlineAndDelete", "a\tb\nc\x7f", "a\\x09b\\x0ac\\x7f"},
    {"AccentsAndBoxDrawingKept", "caf\xc3\xa9 \xe2\x96\x91 \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe2\x96\x91 \xf0\x9f\x98\x80"},
    {"NoBreakSpaceKept", "a\xc2\xa0" "b", "a\xc2\xa0" "b"},
    {"EightBitCsi", "\x9b" "2J", "\\x9b2J"},
    {"C1ControlInUtf8", "\xc2\x9b" "2J", "\\xc2\\x9b2J"},
    {"OverlongSlash", "\xc0\xaf", "\\xc0\\xaf"},
    {"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
    {"PastTheLastCodePoint", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
    {"SequenceCutByTheEnd", "ok\xe2\x96", "ok\\xe2\\x96"},
    {"NulInTheMiddle", std::string("a\0b", 3), "a\\x00b"},
    {"Empty", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Lines, TerminalSafe, ::testing::ValuesIn(safeCases),
                         [](const ::testing::TestParamInfo<SafeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zu
