// The system's own layout: the XKB environment first, then the keyboard settings file, read as the
// untrusted text it is.
#include "keyboard/system_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace zu {
namespace {

using namespace std::string_view_literals;

// Comments, blank lines and other settings surround the two lines that matter, so a case using
// this text also shows that the rest is passed over. It names layout de with variant nodeadkeys.
const char* const debianSettings =
    "# KEYBOARD CONFIGURATION FILE\n"
    "\n"
    "XKBMODEL=\"pc105\"\n"
    "XKBLAYOUT=\"de\"\n"
    "XKBVARIANT=\"nodeadkeys\"\n"
    "XKBOPTIONS=\"\"\n"
    "\n"
    "BACKSPACE=\"guess\"\n";

// The environment values are passed as arguments, so no case has to change the real environment.
struct SystemCase {
    const char* name;
    const char* layout;   // XKB_DEFAULT_LAYOUT, or nullptr when unset
    const char* variant;  // XKB_DEFAULT_VARIANT
    // A std::string and not a char pointer, because one case holds a zero byte in the middle of
    // its text.
    std::string settings;
    std::optional<LayoutName> expected;
};

void PrintTo(const SystemCase& c, std::ostream* out) { *out << c.name; }

class SystemLayout : public ::testing::TestWithParam<SystemCase> {};

TEST_P(SystemLayout, FirstSourceThatNamesAUsableLayout) {
    const SystemCase& c = GetParam();
    EXPECT_EQ(systemLayout(c.layout, c.variant, c.settings), c.expected);
}

// Lists pair up by position: "us,de" with ",nodeadkeys" gives us with no variant. An empty or
// unusable layout in the environment drops its variant too, so "" with "dvorak" yields de and
// nodeadkeys from the file. A bad variant in the file gives no layout at all and not plain de. The
// sv suffix keeps the length of the BinaryBytes literal, which would otherwise end at its zero
// byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, SystemLayout,
    ::testing::Values(
        SystemCase{"EnvironmentWins", "fr", nullptr, debianSettings, LayoutName{"fr", ""}},
        SystemCase{"EnvironmentWithVariant", "us", "dvorak", debianSettings, LayoutName{"us", "dvorak"}},
        SystemCase{"FirstOfEnvironmentLists", "us,de", ",nodeadkeys", "", LayoutName{"us", ""}},
        SystemCase{"EmptyEnvironmentFallsToTheFile", "", "dvorak", debianSettings, LayoutName{"de", "nodeadkeys"}},
        SystemCase{"UnusableEnvironmentFallsToTheFile", "../de", nullptr, debianSettings, LayoutName{"de", "nodeadkeys"}},
        SystemCase{"SettingsFile", nullptr, nullptr, debianSettings, LayoutName{"de", "nodeadkeys"}},
        SystemCase{"BareSingleQuotedExportedAndCrlf", nullptr, nullptr,
                   "export XKBLAYOUT=se # Swedish\r\nXKBVARIANT='nodeadkeys'\r\n", LayoutName{"se", "nodeadkeys"}},
        SystemCase{"LastAssignmentWins", nullptr, nullptr, "XKBLAYOUT=gb\nXKBLAYOUT=\"es\"\n", LayoutName{"es", ""}},
        SystemCase{"FirstOfFileLists", nullptr, nullptr, "XKBLAYOUT=\"gb,ru\"\nXKBVARIANT=\",phonetic\"\n", LayoutName{"gb", ""}},
        SystemCase{"SimilarNamesAreOtherSettings", nullptr, nullptr, "XKBLAYOUTS=fr\nMYXKBLAYOUT=fr\n", std::nullopt},
        SystemCase{"UnclosedQuote", nullptr, nullptr, "XKBLAYOUT=\"de\n", std::nullopt},
        SystemCase{"UnusableVariantGivesNone", nullptr, nullptr, "XKBLAYOUT=de\nXKBVARIANT=\"$(id)\"\n", std::nullopt},
        SystemCase{"NoSettings", nullptr, nullptr, "", std::nullopt},
        SystemCase{"BinaryBytes", nullptr, nullptr, std::string("XKB\0LAYOUT=de\xff\n\x01="sv), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SystemLayoutSettings, HugeSettingsWithTheLayoutLast) {
    // 4 << 20 is 4194304 characters without a line break, one huge line to get past. The line
    // break added next makes XKBLAYOUT begin a line of its own.
    std::string settings(4 << 20, 'x');
    settings += "\nXKBLAYOUT=\"fr\"\n";
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(systemLayout(nullptr, nullptr, settings), (LayoutName{"fr", ""}));
}

}  // namespace
}  // namespace zu
