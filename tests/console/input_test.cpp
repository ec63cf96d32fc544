// Key reading, the line field and the number field, driven by queued keys.
#include "console/input.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "tests/support/script.h"

namespace zu {
namespace {

// Queues keys first, then calls a reader and checks its result, the echo on the screen or what is
// left in the queue. The queue has to hold what ends the read: an ordinary key for getKey, Enter
// or Esc for the line field, Enter or a twelfth digit for the number field. Of these constants, up
// is a scan code and goes in through script::extended; the others are character codes.
constexpr int esc = 27, enter = 13, backspace = 8, up = 72;

class InputTest : public ::testing::Test {
protected:
    script::Session session;
    Console& console = session.console;
};

TEST_F(InputTest, GetKeySwallowsExtendedKeys) {
    script::extended(up);
    script::extended(59);
    script::key('k');
    std::int16_t key = 0;
    EXPECT_EQ(getKey(console, key), 'k');
    EXPECT_EQ(key, 'k');
    EXPECT_TRUE(script::queueEmpty());
}

TEST_F(InputTest, LineFieldStopsAtMaxLengthAndBackspaceStillWorks) {
    console.moveTo(10, 17);
    // Sixty letters meet a limit of 58, so the last two are dropped. Backspace removes the 58th, b
    // takes its place, and c finds the field full again.
    script::keys(std::string(60, 'a'));
    script::key(backspace);
    script::keys("bc");
    script::key(enter);
    std::string typed = inputLine(console, 58);
    EXPECT_EQ(typed, std::string(57, 'a') + "b");
    EXPECT_EQ(script::text(10, 17, 60), std::string(57, 'a') + "b  ");
}

TEST_F(InputTest, LineFieldIgnoresControlExtendedAndHighCodes) {
    console.moveTo(1, 1);
    // With nothing typed yet, backspace has no character to remove and must not disturb the line
    // or its echo.
    script::key(backspace);
    script::key(3);
    script::extended(75);
    script::key(200);
    script::key(127);
    script::keys("ok");
    script::key(enter);
    EXPECT_EQ(inputLine(console, 10), "ok");
    EXPECT_EQ(script::text(1, 1, 3), "ok ");
}

TEST_F(InputTest, EscEmptiesTheLineButLeavesTheEcho) {
    console.moveTo(1, 1);
    script::keys("name");
    // Esc ends the read by itself, so no Enter is queued; the result is empty although the letters
    // stay on the screen.
    script::key(esc);
    EXPECT_EQ(inputLine(console, 10), "");
    EXPECT_EQ(script::text(1, 1, 4), "name");
}

struct NumberCase {
    const char* name;
    std::vector<int> keys;
    std::int16_t expected;
    bool needsEnter;
};

class InputNumberTest : public ::testing::TestWithParam<NumberCase> {
protected:
    script::Session session;
    Console& console = session.console;
};

TEST_P(InputNumberTest, GivesTheLow16BitsOfTheDigits) {
    for (int k : GetParam().keys) script::key(k);
    // No case expects 99, so a field that left the reference unset would fail.
    std::int16_t value = 99;
    EXPECT_EQ(inputNumber(console, value), GetParam().expected);
    EXPECT_EQ(value, GetParam().expected);
    // For the twelve-digit case this shows that the read ended on the last digit, with no Enter to
    // stop it.
    EXPECT_TRUE(script::queueEmpty());
}

// Without the Enter, the read can end only at the field's own limit of digits.
std::vector<int> digits(const std::string& s, bool enterAfter = true) {
    std::vector<int> out(s.begin(), s.end());
    if (enterAfter) out.push_back(enter);
    return out;
}

// The value wraps as a signed 16-bit number: 40000 - 65536 is -25536, and 123456789012 leaves 6676
// when divided by 65536. Esc is ignored here, unlike in the line field, where it ends the read.
INSTANTIATE_TEST_SUITE_P(Cases, InputNumberTest,
                         ::testing::Values(NumberCase{"EnterAlone", {enter}, 0, true},
                                           NumberCase{"Wraps40000", digits("40000"), -25536, true},
                                           NumberCase{"TwelveDigitsEndWithoutEnter", digits("123456789012", false), 6676, false},
                                           NumberCase{"BackspaceRemovesADigit", {'1', '2', backspace, '3', enter}, 13, true},
                                           NumberCase{"LettersEscAndMinusIgnored", {'-', 'x', esc, '7', enter}, 7, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, NumberFieldEchoesAndErases) {
    console.moveTo(5, 8);
    script::keys("12");
    script::key(backspace);
    script::key('3');
    script::key(enter);
    std::int16_t value = 0;
    inputNumber(console, value);
    EXPECT_EQ(script::text(5, 8, 3), "13 ");
}

TEST_F(InputTest, BeepSoundsForItsDurationOnTheClock) {
    // Compared as a difference, so the clock's starting value does not matter; beep returns once
    // its 50 ms have passed.
    std::uint32_t before = script::now();
    beep(console, 500, 50);
    ASSERT_EQ(script::tones().size(), 1u);
    EXPECT_EQ(script::tones()[0].hz, 500);
    EXPECT_EQ(script::tones()[0].lengthMs, 50u);
    EXPECT_EQ(script::now() - before, 50u);
}

}  // namespace
}  // namespace zu
