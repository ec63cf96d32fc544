// Layout names in XKB's own form: a layout, or a layout and its variant; anything else is none.
#include "keyboard/layout_name.h"

#include <gtest/gtest.h>

#include <string>

namespace zu {
namespace {

// A row is checked both ways: text goes through parseLayoutName and must give parsed, and when a
// name comes out, layoutNameText must turn it back into the same text. std::nullopt in parsed
// means the text must be refused.
struct NameCase {
    const char* name;
    std::string text;
    std::optional<LayoutName> parsed;
};

// GoogleTest finds this by argument-dependent lookup and shows the name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

class LayoutNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(LayoutNames, ParseAsXkbWritesThem) {
    const NameCase& c = GetParam();
    std::optional<LayoutName> parsed = parseLayoutName(c.text);
    EXPECT_EQ(parsed, c.parsed);
    // A refused text has no name to write back, and reading an empty optional would be undefined.
    // For "de" the empty variant must give "de" again, not "de()".
    if (parsed) {
        EXPECT_EQ(layoutNameText(*parsed), c.text);
    }
}

// The name column becomes part of the test name, so it keeps to letters and digits and no two rows
// share one.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutNames,
    ::testing::Values(NameCase{"Layout", "de", LayoutName{"de", ""}},
                      NameCase{"LayoutAndVariant", "us(dvorak)", LayoutName{"us", "dvorak"}},
                      NameCase{"VariantWithDashAndUnderscore", "us(dvorak-alt-intl)", LayoutName{"us", "dvorak-alt-intl"}},
                      NameCase{"CapitalsAndDigits", "jp(OADG109A)", LayoutName{"jp", "OADG109A"}},
                      NameCase{"Empty", "", std::nullopt},
                      NameCase{"EmptyVariant", "us()", std::nullopt},
                      NameCase{"NoLayout", "(dvorak)", std::nullopt},
                      NameCase{"Unclosed", "us(dvorak", std::nullopt},
                      NameCase{"TextAfterVariant", "us(dvorak)x", std::nullopt},
                      NameCase{"TwoVariants", "us(dvorak)(intl)", std::nullopt},
                      NameCase{"ListOfLayouts", "de,us", std::nullopt},
                      NameCase{"Path", "../symbols/de", std::nullopt},
                      NameCase{"Space", "de ", std::nullopt},
                      NameCase{"NonAscii", "d\xc3\xa9", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zu
