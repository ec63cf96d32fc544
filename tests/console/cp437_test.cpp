// Code page 437's capitals: a-z and the accented small letters whose capital the code page holds.
#include "console/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace zu {
namespace {

// Checks cp437Capital one code per row, and each row holds a code with the capital expected for
// it. The rows are of two kinds: codes that change, such as 0x81 to 0x9A, and codes that must come
// back as they went in.
struct CapitalCase {
    const char* name;
    int code;
    int capital;
};

// GoogleTest finds this overload by argument-dependent lookup; without it a failing case would be
// printed as the raw bytes of the struct.
void PrintTo(const CapitalCase& c, std::ostream* out) { *out << c.name; }

class Cp437Capital : public ::testing::TestWithParam<CapitalCase> {};

TEST_P(Cp437Capital, OfEachCode) { EXPECT_EQ(cp437Capital(GetParam().code), GetParam().capital); }

// The backquote and the brace are the neighbours of a-z, so a range check that is off by one fails
// there; 255 is the top of a one-byte code.
INSTANTIATE_TEST_SUITE_P(Cases, Cp437Capital,
                         ::testing::Values(CapitalCase{"SmallA", 'a', 'A'}, CapitalCase{"SmallZ", 'z', 'Z'},
                                           CapitalCase{"UDiaeresis", 0x81, 0x9A}, CapitalCase{"CCedilla", 0x87, 0x80},
                                           CapitalCase{"EAcute", 0x82, 0x90}, CapitalCase{"ADiaeresis", 0x84, 0x8E},
                                           CapitalCase{"ARing", 0x86, 0x8F}, CapitalCase{"Ae", 0x91, 0x92},
                                           CapitalCase{"ODiaeresis", 0x94, 0x99}, CapitalCase{"NTilde", 0xA4, 0xA5},
                                           CapitalCase{"AGraveHasNoCapitalHere", 0x85, 0x85},
                                           CapitalCase{"SharpS", 0xE1, 0xE1}, CapitalCase{"CapitalStays", 0x9A, 0x9A},
                                           CapitalCase{"Digit", '1', '1'}, CapitalCase{"Backquote", '`', '`'},
                                           CapitalCase{"BraceAfterZ", '{', '{'}, CapitalCase{"Last", 255, 255}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zu
