// Where the keyboard comes from: the default of a run without a keyboard argument, and reading a
// template file or a layout of the system's keymap into the key table.
#include "app/keyboard_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "keyboard/key_table.h"
#include "keyboard/system_keymap.h"
#include "tests/support/temp_folder.h"

namespace zu {
namespace {

// A one-key template: "q" for the left little finger in light red.
const char* const oneKeyTemplate = "0 0 0 0  0  1  113 81 4  12 12  0  0  7 11 10 14 12 7 13 15 3 6\n";

// Keeps two places for templates apart: the temporary folder, where relative names such as
// "one.key" are found, and its data subfolder, which plays the installed data. Each test gets a
// fresh key table, so a keyCount of 0 afterwards means that nothing was read into it.
class KeyboardSourceTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory(data()); }

    std::string data() const { return folder.path() + "/data"; }
    std::string installed() const { return data() + "/uk.key"; }
    // Not part of SetUp, because some cases need the installed template to be absent.
    void install() const { std::ofstream(installed()) << oneKeyTemplate; }

    testing::TempFolder folder;
    KeyTable keyTable;
};

// One combination of the places a default keyboard can come from, with the layout that should win.
struct DefaultCase {
    const char* name;
    bool inCurrentFolder;
    const char* layout;  // XKB_DEFAULT_LAYOUT
    const char* variant;
    const char* settings;  // the keyboard settings file, or nullptr for none
    const char* systemLayout;  // what a build with system keymaps takes, or nullptr for a template file
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in messages instead
// of the bytes of the struct.
void PrintTo(const DefaultCase& c, std::ostream* out) { *out << c.name; }

class DefaultKeyboard : public KeyboardSourceTest, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(DefaultKeyboard, CurrentFolderThenTheSystemsLayoutThenTheInstalledTemplate) {
    const DefaultCase& c = GetParam();
    // The installed template is present in every case, so it is chosen only when nothing ahead of
    // it applies.
    install();
    if (c.inCurrentFolder) folder.write("uk.key", oneKeyTemplate);
    if (c.settings) folder.write("keyboard", c.settings);
    // The settings path is passed even when the case writes no such file, which covers settings
    // that do not exist.
    KeyboardSource source = defaultKeyboard(data(), c.layout, c.variant, (folder.path() + "/keyboard").c_str());
    KeyboardSource expected = KeyboardSource::file(c.inCurrentFolder ? "uk.key" : installed());
    // A build without system keymaps keeps the file expected above. Otherwise the layout is
    // expected together with the installed template as its fallback.
    if (c.systemLayout && systemKeymapsBuiltIn()) expected = KeyboardSource::keymap(c.systemLayout, installed());
    EXPECT_EQ(source, expected);
}

// The environment beats the settings file: "de" wins over "fr". A variant is added in brackets,
// and quotes around a settings value are dropped, so "fr" and "bepo" give fr(bepo). The value
// "../../x" is not taken as a layout name, and the installed template is used.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultKeyboard,
    ::testing::Values(
        DefaultCase{"CurrentFolderFirst", true, "de", nullptr, "XKBLAYOUT=fr\n", nullptr},
        DefaultCase{"Environment", false, "de", nullptr, "XKBLAYOUT=fr\n", "de"},
        DefaultCase{"EnvironmentWithVariant", false, "us", "dvorak", nullptr, "us(dvorak)"},
        DefaultCase{"SettingsFile", false, nullptr, nullptr, "XKBLAYOUT=\"fr\"\nXKBVARIANT=\"bepo\"\n", "fr(bepo)"},
        DefaultCase{"NothingSaysALayout", false, nullptr, nullptr, nullptr, nullptr},
        DefaultCase{"UnusableSettings", false, nullptr, nullptr, "XKBLAYOUT=\"../../x\"\n", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the case's file is put before the name is looked up.
enum class Where { nowhere, currentFolder, dataFolder };

struct NamedCase {
    const char* name;
    const char* argument;
    const char* file;  // a file made for the case, or nullptr
    Where where;
    // The temporary folder's path is not known when the case table is built, so the prefix marks
    // names to be completed in the test.
    KeyboardSource expected;  // a file name in the data folder starts with "data/"
};

void PrintTo(const NamedCase& c, std::ostream* out) { *out << c.name; }

class NamedKeyboard : public KeyboardSourceTest, public ::testing::WithParamInterface<NamedCase> {};

TEST_P(NamedKeyboard, TemplateFileThenBundledKeyboardThenLayout) {
    const NamedCase& c = GetParam();
    if (c.where == Where::currentFolder) folder.write(c.file, oneKeyTemplate);
    if (c.where == Where::dataFolder) folder.write(std::string("data/") + c.file, oneKeyTemplate);
    // A copy, since the parameter is const and the name may need the folder's path in front.
    KeyboardSource expected = c.expected;
    if (expected.name.starts_with("data/")) expected.name = folder.path() + "/" + expected.name;
    EXPECT_EQ(namedKeyboard(c.argument, data()), expected);
}

// A slash or the ending .key makes the argument a file name even if no such file exists. A bare
// name is first tried with .key added, so a file called just "de" does not hide the layout de.
// What remains goes on as a layout, without a fallback file.
INSTANTIATE_TEST_SUITE_P(
    Cases, NamedKeyboard,
    ::testing::Values(
        NamedCase{"PathIsAFile", "keys/de", nullptr, Where::nowhere, KeyboardSource::file("keys/de")},
        NamedCase{"KeySuffixIsAFile", "de.key", nullptr, Where::nowhere, KeyboardSource::file("de.key")},
        NamedCase{"BundledFromTheCurrentFolder", "us", "us.key", Where::currentFolder, KeyboardSource::file("us.key")},
        NamedCase{"BundledFromTheDataFolder", "us", "us.key", Where::dataFolder, KeyboardSource::file("data/us.key")},
        NamedCase{"TemplateOfALayoutsName", "de", "de.key", Where::currentFolder, KeyboardSource::file("de.key")},
        NamedCase{"FileOfALayoutsNameIsNoTemplate", "de", "de", Where::currentFolder, KeyboardSource::keymap("de")},
        NamedCase{"Layout", "de", nullptr, Where::nowhere, KeyboardSource::keymap("de")},
        NamedCase{"LayoutWithVariant", "us(dvorak)", nullptr, Where::nowhere, KeyboardSource::keymap("us(dvorak)")},
        NamedCase{"NeitherFileNorLayoutIsTriedAsALayout", "de,us", nullptr, Where::nowhere,
                  KeyboardSource::keymap("de,us")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardSourceTest, SettingsThatAreAFolderCountAsNone) {
    install();
    std::filesystem::create_directory(folder.path() + "/keyboard");
    // With neither environment value set, the settings would be next, so the result shows that the
    // folder was passed over.
    EXPECT_EQ(defaultKeyboard(data(), nullptr, nullptr, (folder.path() + "/keyboard").c_str()), KeyboardSource::file(installed()));
}

TEST_F(KeyboardSourceTest, TemplateFileFillsTheKeyTable) {
    folder.write("one.key", oneKeyTemplate);
    // Filled beforehand to show that a successful read clears it.
    std::string unreadable = "stale";
    ASSERT_TRUE(readKeyboard(KeyboardSource::file("one.key"), keyTable, unreadable));
    EXPECT_EQ(unreadable, "");
    // One key gives two codes, q and Q, and the small letter comes first.
    EXPECT_EQ(keyTable.keyCount, 2);
    EXPECT_EQ(keyTable.find('q'), 0);
}

TEST_F(KeyboardSourceTest, MissingTemplateFileIsNamed) {
    std::string unreadable;
    EXPECT_FALSE(readKeyboard(KeyboardSource::file("missing.key"), keyTable, unreadable));
    EXPECT_EQ(unreadable, "missing.key");
    // A failed read leaves the table empty.
    EXPECT_EQ(keyTable.keyCount, 0);
}

TEST_F(KeyboardSourceTest, LayoutOfTheSystemsKeymapFillsTheKeyTable) {
    if (!systemKeymapsBuiltIn()) GTEST_SKIP() << "built without libxkbcommon";
    std::string unreadable;
    ASSERT_TRUE(readKeyboard(KeyboardSource::keymap("de"), keyTable, unreadable));
    // 48 keys with two codes each, 96 entries.
    EXPECT_EQ(keyTable.keyCount, 2 * 48);
    int z = keyTable.find('z');
    // Stops the test before a failed search is used as an index.
    ASSERT_GE(z, 0);
    // On a German keyboard Z follows Q W E R T, so it is the sixth key of its row, counted from 1.
    EXPECT_EQ(keyTable.entries[z].row, 2);
    EXPECT_EQ(keyTable.entries[z].column, 6);
}

// A layout that cannot be built, with or without a template to fall back on.
struct UnbuiltCase {
    const char* name;
    KeyboardSource source;
    bool fallbackInstalled;
    bool read;
    // The word "installed" stands for the path of the installed template, which is known only at
    // run time.
    const char* unreadable;  // the name the template error gives
};

void PrintTo(const UnbuiltCase& c, std::ostream* out) { *out << c.name; }

class UnbuiltLayout : public KeyboardSourceTest, public ::testing::WithParamInterface<UnbuiltCase> {};

// Also what every layout gives in a build without system keymaps.
TEST_P(UnbuiltLayout, FallsBackOnlyForTheSystemsOwnLayout) {
    const UnbuiltCase& c = GetParam();
    if (c.fallbackInstalled) install();
    KeyboardSource source = c.source;
    // Only a source that already has a fallback gets the real path. An empty one means the layout
    // was asked for by name, and it has to stay empty.
    if (!source.fallbackFile.empty()) source.fallbackFile = installed();
    std::string unreadable;
    EXPECT_EQ(readKeyboard(source, keyTable, unreadable), c.read);
    EXPECT_EQ(unreadable, c.unreadable == std::string("installed") ? installed() : c.unreadable);
    // The fallback is the one-key template, hence two codes.
    EXPECT_EQ(keyTable.keyCount, c.read ? 2 : 0);
}

// The first three cases fail although a template is installed: a layout asked for by name is not
// quietly replaced. If the fallback is missing too, the error names that file and not the layout
// xx.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnbuiltLayout,
    ::testing::Values(UnbuiltCase{"UnknownLayoutAsked", KeyboardSource::keymap("xx"), true, false, "xx"},
                      UnbuiltCase{"UnknownVariantAsked", KeyboardSource::keymap("us(nonexistent)"), true, false, "us(nonexistent)"},
                      UnbuiltCase{"NoLayoutName", KeyboardSource::keymap("de,us"), true, false, "de,us"},
                      UnbuiltCase{"SystemsLayoutUnknown", KeyboardSource::keymap("xx", "fallback"), true, true, ""},
                      UnbuiltCase{"SystemsLayoutUnknownAndNoTemplate", KeyboardSource::keymap("xx", "fallback"), false, false, "installed"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zu
