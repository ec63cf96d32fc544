// What --list-layouts prints from an XKB data folder, and what it says when there is no list.
#include "app/layout_listing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace zu {
namespace {

// Builds an XKB data folder with its rules subfolder but no list, so each test decides what stands
// at evdev.lst.
class LayoutListingTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(folder.path() + "/xkb/rules"); }
    std::string root() const { return folder.path() + "/xkb"; }
    std::string list() const { return root() + "/rules/evdev.lst"; }

    testing::TempFolder folder;
    std::string failure;
};

TEST_F(LayoutListingTest, LayoutsOfTheDataFolderOneALine) {
    folder.write("xkb/rules/evdev.lst", "! layout\n  de  German\n  fr  French\n! variant\n  bepo  fr: French (BEPO)\n");
    // A variant is listed under its layout as fr(bepo), and the "fr:" is taken off its
    // description. Descriptions line up two blanks after the longest name: 8 + 2 puts them at the
    // eleventh character.
    EXPECT_EQ(systemLayoutList(root().c_str(), failure), "de        German\nfr        French\nfr(bepo)  French (BEPO)\n");
    EXPECT_EQ(failure, "");
}

TEST_F(LayoutListingTest, MissingListIsNamed) {
    // No list is nullopt, not an empty string, and the reason goes into failure.
    EXPECT_EQ(systemLayoutList(root().c_str(), failure), std::nullopt);
    EXPECT_EQ(failure, "zu: cannot read the list of keyboard layouts " + list());
}

TEST_F(LayoutListingTest, FolderInPlaceOfTheListIsNoList) {
    std::filesystem::create_directory(list());
    EXPECT_EQ(systemLayoutList(root().c_str(), failure), std::nullopt);
    EXPECT_EQ(failure, "zu: cannot read the list of keyboard layouts " + list());
}

TEST_F(LayoutListingTest, ListWithoutLayoutsSaysSo) {
    // The file can be read but has only a model section, which gets a message of its own.
    folder.write("xkb/rules/evdev.lst", "! model\n  pc105  Generic 105-key PC\n");
    EXPECT_EQ(systemLayoutList(root().c_str(), failure), std::nullopt);
    EXPECT_EQ(failure, "zu: " + list() + " lists no keyboard layouts");
}

}  // namespace
}  // namespace zu
