// Garbage from the terminal: broken, overlong and endless sequences give only the keys around them,
// and the decoder holds no more than the key it is still waiting to complete.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/key_decoder.h"
#include "tests/support/resource_use.h"

namespace zu {
namespace {

std::string keysOf(KeyDecoder& decoder, bool complete) {
    std::string out;
    while (auto press = decoder.next(complete)) {
        if (press->code == 0)
            out += "<" + std::to_string(press->scan) + ">";
        else
            out += char(press->code);
    }
    return out;
}

void feed(KeyDecoder& decoder, const std::string& bytes) {
    decoder.feed(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

struct TerminalCase {
    const char* name;
    std::string bytes;
    std::string keys;  // extended keys as <scan>
};
void PrintTo(const TerminalCase& c, std::ostream* os) { *os << c.name; }

class TerminalGarbage : public ::testing::TestWithParam<TerminalCase> {};

TEST_P(TerminalGarbage, GivesOnlyTheKeysAroundIt) {
    KeyDecoder decoder;
    feed(decoder, GetParam().bytes);
    std::string keys = keysOf(decoder, false);
    keys += keysOf(decoder, true);
    EXPECT_EQ(keys, GetParam().keys);
    EXPECT_FALSE(decoder.hasBytes());
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, TerminalGarbage,
    ::testing::Values(
        TerminalCase{"Ss3WithFortyDigitModifier", "\x1bO" + std::string(40, '1') + "ta", "a"},
        TerminalCase{"CsiWithFortyDigitParameter", "\x1b[" + std::string(40, '9') + "~a", "a"},
        TerminalCase{"CsiWithThousandSeparators", "\x1b[" + std::string(1000, ';') + "Aa", "a"},
        TerminalCase{"Ss3WithThousandDigits", "\x1bO" + std::string(1000, '5') + "Pa", "a"},
        TerminalCase{"OverLongSequenceThenArrow", "\x1b[" + std::string(40, '0') + "m\x1b[A", "<72>"},
        TerminalCase{"EightBitCsiByte", "\x9b" "31mz", "31mz"},
        TerminalCase{"NulBytes", std::string(5, '\0') + "a", "a"},
        TerminalCase{"OverlongUtf8", "\xc0\xafz", "z"},
        TerminalCase{"Utf8Surrogate", "\xed\xa0\x80z", "z"},
        TerminalCase{"Utf8CutByEsc", "\xe2\x96\x1b[Az", "<72>z"},
        TerminalCase{"EscapesInARow", "\x1b\x1b\x1b", "\x1b\x1b\x1b"}),
    [](const ::testing::TestParamInfo<TerminalCase>& info) { return std::string(info.param.name); });

constexpr std::uint64_t megabyte = 1 << 20;

// A terminal that keeps sending parameter bytes after ESC [ never ends its key: what is kept of it
// stays small and the time stays linear in what was read.
TEST(TerminalFlood, EndlessSequenceIsNotKept) {
    KeyDecoder decoder;
    std::uint64_t before = testing::residentBytes();
    const std::string digits(4096, '1');
    feed(decoder, "\x1b[");
    std::string keys;
    for (int i = 0; i < 4096; ++i) {
        feed(decoder, digits);
        keys += keysOf(decoder, false);
    }
    EXPECT_LT(testing::residentBytes(), before + 2 * megabyte);
    feed(decoder, "~a");
    EXPECT_EQ(keys + keysOf(decoder, false), "a");
}

TEST(TerminalFlood, OverLongSequenceCutShortKeepsTheNextKey) {
    KeyDecoder decoder;
    feed(decoder, "\x1b[" + std::string(100, '1'));
    EXPECT_EQ(keysOf(decoder, false), "");
    EXPECT_TRUE(decoder.hasBytes());
    EXPECT_EQ(keysOf(decoder, true), "");
    EXPECT_FALSE(decoder.hasBytes());
    feed(decoder, "a");
    EXPECT_EQ(keysOf(decoder, false), "a");
}

// Reads that each end inside a key, as held-down arrows can give, keep only that key's start.
TEST(TerminalFlood, ReadsEndingInsideAKeyDoNotPileUp) {
    KeyDecoder decoder;
    std::uint64_t before = testing::residentBytes();
    feed(decoder, "\x1b");
    std::string arrows;
    for (int i = 0; i < 2'000'000; ++i) {
        feed(decoder, "[A\x1b");
        if (keysOf(decoder, false) != "<72>") arrows += "!";
    }
    EXPECT_LT(testing::residentBytes(), before + 2 * megabyte);
    EXPECT_EQ(arrows, "");
    EXPECT_EQ(keysOf(decoder, true), "\x1b");
}

}  // namespace
}  // namespace zu
