// Padding delays taken out of capability strings, everything else kept byte for byte.
#include "console/terminal/terminal_strings.h"

#include <gtest/gtest.h>

namespace zu::terminal {
namespace {

// Runs withoutPadding over terminfo strings, where a delay is written as $< and > around a number.
// A dollar that doesn't begin a complete delay is ordinary text and has to survive.
struct PaddingCase {
    const char* name;
    std::string capability;
    std::string sent;
};

class WithoutPaddingTest : public ::testing::TestWithParam<PaddingCase> {};

TEST_P(WithoutPaddingTest, TakesOutDelaysOnly) { EXPECT_EQ(withoutPadding(GetParam().capability), GetParam().sent); }

INSTANTIATE_TEST_SUITE_P(
    Capabilities, WithoutPaddingTest,
    ::testing::Values(PaddingCase{"NoPadding", "\x1b[1m", "\x1b[1m"},
                      PaddingCase{"DelayAtTheEnd", "\x1b[5m$<2>", "\x1b[5m"},
                      PaddingCase{"DelayInTheMiddle", "\x1b[H$<50>\x1b[J", "\x1b[H\x1b[J"},
                      PaddingCase{"ProportionalAndMandatory", "\x1b[L$<3.5*/>", "\x1b[L"},
                      PaddingCase{"DollarAlone", "a$b", "a$b"},
                      PaddingCase{"UnclosedDelay", "x$<5", "x$<5"},
                      PaddingCase{"NotANumber", "$<ab>", "$<ab>"},
                      PaddingCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zu::terminal
