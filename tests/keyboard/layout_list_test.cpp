// The rules list of the XKB data as zu prints it: layouts, each followed by its variants in the
// form a keyboard argument takes, with descriptions in a column.
#include "keyboard/layout_list.h"

#include <gtest/gtest.h>

#include <string>

namespace zu {
namespace {

using namespace std::string_view_literals;

// A sample rules list goes through parseLayoutList, and the result is checked both as entries and
// as the text layoutListText makes of them. The sample mixes usable lines with ones that must be
// dropped: a layout without a description, a name that is a path, a variant of an unlisted layout
// and one that names no layout. The model and option sections must add nothing either. Further
// tests cover control bytes, input with nothing usable and the path of the list itself.
const char* const rulesList =
    "! model\n"
    "  pc105           Generic 105-key PC\n"
    "\n"
    "! layout\n"
    "  us              English (US)\n"
    "  de              German\n"
    "  xx\n"
    "  ../etc          Not a layout\n"
    "\n"
    "! variant\n"
    "  dvorak          us: English (Dvorak)\n"
    "  nodeadkeys      de: German (no dead keys)\n"
    "  colemak         us: English (Colemak)\n"
    "  orphan          zz: Of no listed layout\n"
    "  nocolon         German without its layout\n"
    "\n"
    "! option\n"
    "  grp             Switching to another layout\n";

TEST(LayoutList, LayoutsEachFollowedByItsVariantsInTheListsOrder) {
    std::vector<ListedLayout> layouts = parseLayoutList(rulesList);
    std::vector<std::string> names, descriptions;
    for (const ListedLayout& l : layouts) {
        names.push_back(l.name);
        descriptions.push_back(l.description);
    }
    // In the list nodeadkeys stands between dvorak and colemak. Variants are gathered under their
    // own layout and keep their order only within it.
    EXPECT_EQ(names, (std::vector<std::string>{"us", "us(dvorak)", "us(colemak)", "de", "de(nodeadkeys)"}));
    EXPECT_EQ(descriptions, (std::vector<std::string>{"English (US)", "English (Dvorak)", "English (Colemak)", "German",
                                                      "German (no dead keys)"}));
}

TEST(LayoutList, PrintedWithDescriptionsInOneColumn) {
    // The longest name, de(nodeadkeys), has 14 characters and two spaces after it, so each
    // description starts in column 17.
    EXPECT_EQ(layoutListText(parseLayoutList(rulesList)),
              "us              English (US)\n"
              "us(dvorak)      English (Dvorak)\n"
              "us(colemak)     English (Colemak)\n"
              "de              German\n"
              "de(nodeadkeys)  German (no dead keys)\n");
}

TEST(LayoutList, ControlBytesInADescriptionNeverReachTheTerminal) {
    std::vector<ListedLayout> layouts = parseLayoutList("! layout\n  de  Ger\x1b[2Jman\x07\r\n");
    ASSERT_EQ(layouts.size(), 1u);
    // The escape and bell bytes each become a question mark, which leaves "[2J" as harmless text.
    // The carriage return at the line's end is dropped, not replaced.
    EXPECT_EQ(layouts[0].description, "Ger?[2Jman?");
}

TEST(LayoutList, NothingUsableGivesNoLayouts) {
    EXPECT_TRUE(parseLayoutList("").empty());
    // The sv suffix keeps the length of the literal; as a plain C string it would end at its first
    // byte, the NUL, and test the empty input again.
    EXPECT_TRUE(parseLayoutList("\0\xff!\n!layout\n\n  \t\n"sv).empty());
    // A variant needs its layout in the same list, and here no layout section names us.
    EXPECT_TRUE(parseLayoutList("! variant\n  dvorak  us: English (Dvorak)\n").empty());
}

struct RootCase {
    const char* name;
    const char* root;
    const char* path;
};

// googletest finds this by argument lookup, so it has to stay in the namespace of RootCase.
// Failures then show the case's name.
void PrintTo(const RootCase& c, std::ostream* out) { *out << c.name; }

class RulesListPath : public ::testing::TestWithParam<RootCase> {};

TEST_P(RulesListPath, InTheDataFolderTheXkbLibraryReads) { EXPECT_EQ(rulesListPath(GetParam().root), GetParam().path); }

// A null root and an empty one both mean the system folder; any other root here just gets
// /rules/evdev.lst added.
INSTANTIATE_TEST_SUITE_P(Cases, RulesListPath,
                         ::testing::Values(RootCase{"System", nullptr, "/usr/share/X11/xkb/rules/evdev.lst"},
                                           RootCase{"EmptyIsTheSystems", "", "/usr/share/X11/xkb/rules/evdev.lst"},
                                           RootCase{"ConfigRoot", "/opt/xkb", "/opt/xkb/rules/evdev.lst"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zu
