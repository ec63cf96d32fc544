// The generator: the same sequence from the same seed, and choices that stay in their range however
// wide it is.
#include "console/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace zu {
namespace {

TEST(RandomTest, SeedGivesItsSequenceAndReseedingRepeatsIt) {
    Random random;
    random.seed(1);
    std::vector<int> first;
    for (int i = 0; i < 5; ++i) first.push_back(random.next());
    EXPECT_EQ(first, (std::vector<int>{41, 18467, 6334, 26500, 19169}));
    random.seed(1);
    for (int value : first) EXPECT_EQ(random.next(), value);
}

struct RangeCase {
    const char* name;
    int n;
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

class RandomBelow : public ::testing::TestWithParam<RangeCase> {};

// n times the draw, over 32768, worked out wide enough for any n.
TEST_P(RandomBelow, IsTheDrawScaledToTheRange) {
    const int n = GetParam().n;
    Random random, draws;
    random.seed(20240601);
    draws.seed(20240601);
    for (int i = 0; i < 1000; ++i) {
        int choice = random.below(n);
        EXPECT_EQ(choice, int(std::int64_t(n) * draws.next() / 32768)) << "draw " << i;
        EXPECT_GE(choice, 0);
        EXPECT_LT(choice, n);
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomBelow,
                         ::testing::Values(RangeCase{"One", 1}, RangeCase{"Sample", 1600},
                                           RangeCase{"GroupOfMostWords", 32767}, RangeCase{"HundredThousand", 100'000},
                                           RangeCase{"Million", 1'000'000},
                                           RangeCase{"Largest", std::numeric_limits<int>::max()}),
                         [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zu
