// Which file zu opens for a data file: current folder, installed data folder or the name as typed.
#include "app/data_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zu {
namespace {

namespace fs = std::filesystem;

// A scratch current folder and a scratch data folder; the current folder is entered for the test.
class DataFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zu-data-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        here = root / "here";
        data = root / "data";
        fs::create_directories(here);
        fs::create_directories(data);
        previous = fs::current_path();
        fs::current_path(here);
    }
    void TearDown() override {
        fs::current_path(previous);
        fs::remove_all(root);
    }
    static void touch(const fs::path& path) { std::ofstream(path) << "x\n"; }

    fs::path root, here, data, previous;
};

struct LookupCase {
    const char* name;
    const char* file;
    bool inCurrentFolder;
    bool inDataFolder;
    bool named;
    bool expectInstalled;
};

class DataFileLookup : public DataFilesTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(DataFileLookup, OpensTheRightFile) {
    const LookupCase& c = GetParam();
    if (c.inCurrentFolder) touch(here / c.file);
    if (c.inDataFolder) touch(data / c.file);
    std::string expected = c.expectInstalled ? (data / c.file).string() : c.file;
    EXPECT_EQ(dataFileName(c.file, c.named, data.string()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataFileLookup,
    ::testing::Values(LookupCase{"SampleFromDataFolder", "zu.txt", false, true, false, true},
                      LookupCase{"CourseFromDataFolder", "zucourse.txt", false, true, false, true},
                      LookupCase{"TemplateFromDataFolder", "uk.key", false, true, false, true},
                      LookupCase{"GameTextFromDataFolder", "zugame.txt", false, true, false, true},
                      LookupCase{"CurrentFolderWins", "uk.key", true, true, false, false},
                      LookupCase{"NamedTakenAsTypedThoughMissing", "uk.key", false, true, true, false},
                      LookupCase{"MissingEverywhereStaysPlain", "zucourse.txt", false, false, false, false},
                      LookupCase{"RecordFileNeverRedirected", "zu.rec", false, true, false, false},
                      LookupCase{"OtherFileNeverRedirected", "us.key", false, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFilesTest, PathLongerThanANameFieldKeepsThePlainName) {
    // "/zu.txt" is 7 characters: a folder of 56 gives a path of exactly 63, one of 57 a path of 64.
    fs::path base = root / "d";
    ASSERT_LT(base.string().size(), 56u);
    fs::path fits = base.string() + std::string(56 - base.string().size(), 'f');
    fs::path tooLong = base.string() + std::string(57 - base.string().size(), 'l');
    fs::create_directories(fits);
    fs::create_directories(tooLong);
    touch(fits / "zu.txt");
    touch(tooLong / "zu.txt");

    EXPECT_EQ(dataFileName("zu.txt", false, fits.string()), (fits / "zu.txt").string());
    EXPECT_EQ(dataFileName("zu.txt", false, tooLong.string()), "zu.txt");
}

TEST_F(DataFilesTest, NoDataFolderKeepsThePlainName) { EXPECT_EQ(dataFileName("zu.txt", false, ""), "zu.txt"); }

TEST_F(DataFilesTest, InstalledFolderFollowsTheProgramNotTheCurrentFolder) {
    fs::path folder = installedDataFolder();
    EXPECT_TRUE(folder.is_absolute()) << folder;
    EXPECT_EQ(folder, folder.lexically_normal());
    EXPECT_EQ(folder.filename(), "zu");
    EXPECT_EQ(folder.parent_path().filename(), "share");
    fs::current_path(data);
    EXPECT_EQ(installedDataFolder(), folder.string());
}

}  // namespace
}  // namespace zu
