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
        // mkdtemp writes the folder's real name over the six X's, so it needs a string it can
        // change, and root is taken from it only afterwards.
        std::string pattern = (fs::temp_directory_path() / "zu-data-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        here = root / "here";
        data = root / "data";
        fs::create_directories(here);
        fs::create_directories(data);
        // Remembered before the move, because TearDown has to return there.
        previous = fs::current_path();
        fs::current_path(here);
    }
    void TearDown() override {
        // Leaves the scratch folder before deleting it; otherwise the process would stand in a
        // folder that no longer exists, and the next SetUp could not read its current path.
        fs::current_path(previous);
        fs::remove_all(root);
    }
    // The temporary stream closes at the end of the statement, so the file is there when the
    // lookup runs.
    static void touch(const fs::path& path) { std::ofstream(path) << "x\n"; }

    fs::path root, here, data, previous;
};

// named says that the learner gave the name. expectInstalled chooses between the path in the data
// folder and the name unchanged.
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
    // A file found in the current folder comes back under its plain name, not with the path of
    // here in front.
    std::string expected = c.expectInstalled ? (data / c.file).string() : c.file;
    EXPECT_EQ(dataFileName(c.file, c.named, data.string()), expected);
}

// Four unnamed defaults may come from the data folder: zu.txt, zucourse.txt, uk.key and
// zugame.txt. zu.rec and us.key stay plain even though the row puts them there, and so does a
// default that the learner named.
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

TEST_F(DataFilesTest, ADataFolderOfAnyLengthIsUsed) {
    // Two folders of 120 characters make a path of over 240, while each part stays within the
    // usual limit of 255 for one name.
    fs::path deep = root / std::string(120, 'p') / std::string(120, 'q');
    fs::create_directories(deep);
    touch(deep / "zu.txt");
    EXPECT_EQ(dataFileName("zu.txt", false, deep.string()), (deep / "zu.txt").string());
}

TEST_F(DataFilesTest, NoDataFolderKeepsThePlainName) { EXPECT_EQ(dataFileName("zu.txt", false, ""), "zu.txt"); }

TEST_F(DataFilesTest, InstalledFolderFollowsTheProgramNotTheCurrentFolder) {
    fs::path folder = installedDataFolder();
    EXPECT_TRUE(folder.is_absolute()) << folder;
    // A path already in normal form has no "." or ".." steps left in it.
    EXPECT_EQ(folder, folder.lexically_normal());
    EXPECT_EQ(folder.filename(), "zu");
    EXPECT_EQ(folder.parent_path().filename(), "share");
    // Asks again from another folder: an answer built on the current folder would change here.
    fs::current_path(data);
    EXPECT_EQ(installedDataFolder(), folder.string());
}

struct KeyboardCase {
    const char* name;
    const char* keyboard;
    bool named;
    const char* inCurrentFolder;  // a file made here first, or nullptr
    const char* inDataFolder;     // a file made in the data folder first, or nullptr
    const char* expected;         // "@/x" stands for the data folder's x
};

// A name without a slash or a final ".key" gets ".key" added and is looked for here, then in the
// data folder: "us" becomes "us.key" or the data folder's path to it. If neither exists the name
// comes back unchanged, as "de" does. The empty name must not turn into ".key", so its row puts
// such a file in both folders.
const KeyboardCase keyboardCases[] = {
    {"BundledNameFromTheDataFolder", "us", true, nullptr, "us.key", "@/us.key"},
    {"BundledNameFromTheCurrentFolderFirst", "us", true, "us.key", "us.key", "us.key"},
    {"AnyNameWithATemplateInTheDataFolder", "dvorak", true, nullptr, "dvorak.key", "@/dvorak.key"},
    {"UnknownNameComesBackAsItIs", "de", true, nullptr, "us.key", "de"},
    {"AFileWithoutSuffixIsNotAKeyboard", "us", true, "us", nullptr, "us"},
    {"EmptyNameComesBackAsItIs", "", true, ".key", ".key", ""},
    {"TemplateFileTakenAsTyped", "mine.key", true, nullptr, "mine.key", "mine.key"},
    {"PathTakenAsTyped", "./us", true, nullptr, "us.key", "./us"},
    {"NamedDefaultTakenAsTyped", "uk.key", true, nullptr, "uk.key", "uk.key"},
    {"DefaultFromTheDataFolder", "uk.key", false, nullptr, "uk.key", "@/uk.key"},
    {"DefaultFromTheCurrentFolderFirst", "uk.key", false, "uk.key", "uk.key", "uk.key"},
};

class KeyboardLookup : public DataFilesTest, public ::testing::WithParamInterface<KeyboardCase> {};

TEST_P(KeyboardLookup, FindsTheTemplateFile) {
    const KeyboardCase& c = GetParam();
    if (c.inCurrentFolder) touch(here / c.inCurrentFolder);
    if (c.inDataFolder) touch(data / c.inDataFolder);
    std::string expected = c.expected;
    // The table cannot hold the scratch folder's path, which is known only after SetUp. "@/us.key"
    // loses its first two characters and us.key is put under data.
    if (expected.rfind("@/", 0) == 0) expected = (data / expected.substr(2)).string();
    EXPECT_EQ(keyboardTemplateFile(c.keyboard, c.named, data.string()), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyboardLookup, ::testing::ValuesIn(keyboardCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFilesTest, TemplateFileNamesHoldASlashOrEndInDotKey) {
    // The suffix counts only at the very end and in lower case, so "keys.key.txt" and "de.KEY" are
    // names, while a bare ".key" is a file. A slash anywhere is enough by itself.
    for (const char* file : {"uk.key", "./us", "/etc/x", "a/b.txt", ".key", "dir/"}) EXPECT_TRUE(isTemplateFileName(file)) << file;
    for (const char* name : {"us", "uk", "", "us(dvorak)", "de.KEY", "keys.key.txt"}) EXPECT_FALSE(isTemplateFileName(name)) << name;
}

TEST_F(DataFilesTest, ADefaultFileIsHereOnlyWhenUnnamedBundledAndPresent) {
    touch(here / "zu.txt");
    touch(here / "mine.txt");
    EXPECT_TRUE(defaultFileHere("zu.txt", false));
    EXPECT_FALSE(defaultFileHere("zu.txt", true));
    EXPECT_FALSE(defaultFileHere("zucourse.txt", false));
    EXPECT_FALSE(defaultFileHere("mine.txt", false));
    touch(here / "zugame.txt");
    EXPECT_TRUE(defaultFileHere("zugame.txt", false));
}

}  // namespace
}  // namespace zu
