// The wait for the rest of a key: ESCDELAY read as curses programs read it, and the longer wait for a
// sequence that has begun.
#include "console/terminal/escape_wait.h"

#include <gtest/gtest.h>

#include <string>

namespace zu::terminal {
namespace {

// A null setting stands for a variable that is not set, which is a different input from an empty
// one though both give 10.
struct DelayCase {
    const char* name;
    const char* setting;
    int ms;
};

class EscapeDelayTest : public ::testing::TestWithParam<DelayCase> {};

TEST_P(EscapeDelayTest, ReadsTheSetting) { EXPECT_EQ(escapeDelayMs(GetParam().setting), GetParam().ms); }

// Only a whole string of digits from 0 to 10000 counts; anything else gives the default of 10. A
// value past the limit is not cut down to it: "10001" gives 10, not 10000. "12ms" is not read as
// 12, and the twenty-digit number must not overflow into something that looks valid.
INSTANTIATE_TEST_SUITE_P(Settings, EscapeDelayTest,
                         ::testing::Values(DelayCase{"Unset", nullptr, 10}, DelayCase{"Empty", "", 10},
                                           DelayCase{"Fifty", "50", 50}, DelayCase{"Zero", "0", 0},
                                           DelayCase{"TenSeconds", "10000", 10000},
                                           DelayCase{"OverTenSeconds", "10001", 10},
                                           DelayCase{"Huge", "99999999999999999999", 10},
                                           DelayCase{"Negative", "-5", 10}, DelayCase{"WithUnit", "12ms", 10},
                                           DelayCase{"LeadingSpace", " 20", 10}, DelayCase{"Word", "fast", 10}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RestCase {
    const char* name;
    std::string bytes;
    int escapeDelay;
    int ms;
};

class RestWaitTest : public ::testing::TestWithParam<RestCase> {};

TEST_P(RestWaitTest, WaitsLongerOnlyForWhatIsNoKeyByItself) {
    KeyDecoder decoder;
    decoder.feed(reinterpret_cast<const std::uint8_t*>(GetParam().bytes.data()), GetParam().bytes.size());
    // The decoder must give no key yet and still hold the bytes, because restWaitMs judges by what
    // is pending in it.
    EXPECT_FALSE(decoder.next(false).has_value());
    ASSERT_TRUE(decoder.hasBytes());
    EXPECT_EQ(restWaitMs(decoder, GetParam().escapeDelay), GetParam().ms);
}

// Lone ESC and ESC O are keys as they stand, so they wait just the escape delay. The others are
// unfinished and wait the larger of that delay and 50 ms: 10 becomes 50, while 200 stays 200.
// "\xe2\x96" is the first two bytes of a three-byte UTF-8 character.
INSTANTIATE_TEST_SUITE_P(
    Pending, RestWaitTest,
    ::testing::Values(RestCase{"LoneEsc", "\x1b", 10, 10}, RestCase{"LoneEscWithItsOwnDelay", "\x1b", 80, 80},
                      RestCase{"EscOIsAltO", "\x1bO", 10, 10}, RestCase{"EscBracketIsNoKey", "\x1b[", 10, 50},
                      RestCase{"CutFunctionKey", "\x1b[15", 10, 50}, RestCase{"CutApplicationKey", "\x1bO5", 10, 50},
                      RestCase{"CutCharacter", "\xe2\x96", 10, 50},
                      RestCase{"LongerDelayHolds", "\x1b[", 200, 200}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zu::terminal
