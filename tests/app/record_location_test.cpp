// Where the record lives without a record argument: here for the all-in-one-folder setting, else
// the state folder from XDG_STATE_HOME or HOME; and the state folder made with mode 0700.
#include "app/record_location.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/temp_folder.h"

namespace zu {
namespace {

namespace fs = std::filesystem;

// Sets or unsets a variable for the life of the object.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : name(name) {
        // Copied before the variable changes, since setenv and unsetenv may invalidate the text
        // getenv points to.
        if (const char* old = std::getenv(name)) before = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvironmentVariable() {
        // A variable that was unset is unset again, not set to an empty string.
        if (before)
            setenv(name, before->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    // Only the pointer is kept, and the destructor uses it, so the name must outlive the object.
    // The string literals passed here do.
    const char* name;
    std::optional<std::string> before;
};

// Reads the user database by user id, not HOME, so it gives the same answer while a test has HOME
// changed or unset.
std::string accountHome() { return getpwuid(getuid())->pw_dir; }

// One setting of environment and current folder, with the path defaultRecordFile must give for it.
struct LocationCase {
    const char* name;
    const char* stateHome;  // nullptr: unset
    const char* home;       // nullptr: unset
    // Whether the test puts a zu.rec in the current folder first.
    bool recordHere;
    // Handed to defaultRecordFile as its argument; no data file is made.
    bool dataHere;
    std::string expected;  // "~" stands for the account's home folder
};

// The rows follow the order of choice: a record here, data here, XDG_STATE_HOME, HOME, then the
// account's home. An empty or relative value counts as unset and the next one is tried. "/" as
// home must give "/.local", without a doubled slash.
const LocationCase locationCases[] = {
    {"RecordHereIsUsed", "/state", "/home/learner", true, false, "zu.rec"},
    {"DataFoundHereKeepsTheRecordBesideIt", "/state", "/home/learner", false, true, "zu.rec"},
    {"StateHomeWhenSet", "/state", "/home/learner", false, false, "/state/zu/zu.rec"},
    {"HomeWhenStateHomeUnset", nullptr, "/home/learner", false, false, "/home/learner/.local/state/zu/zu.rec"},
    {"HomeWhenStateHomeEmpty", "", "/home/learner", false, false, "/home/learner/.local/state/zu/zu.rec"},
    {"RelativeStateHomeIgnored", "state", "/home/learner", false, false, "/home/learner/.local/state/zu/zu.rec"},
    {"RootAsHome", nullptr, "/", false, false, "/.local/state/zu/zu.rec"},
    {"AccountHomeWithoutHome", nullptr, nullptr, false, false, "~/.local/state/zu/zu.rec"},
    {"AccountHomeForARelativeHome", nullptr, "here", false, false, "~/.local/state/zu/zu.rec"},
};

class RecordLocation : public ::testing::TestWithParam<LocationCase> {};

TEST_P(RecordLocation, IsWhereTheSettingSays) {
    const LocationCase& c = GetParam();
    testing::TempFolder folder;
    if (c.recordHere) folder.write("zu.rec", "1 0\n");
    // Each case sets or unsets both variables, so the environment the tests run in can't change
    // the result. The destructors put both back, even after a failed expectation.
    EnvironmentVariable state("XDG_STATE_HOME", c.stateHome);
    EnvironmentVariable home("HOME", c.home);
    std::string expected = c.expected;
    // An account whose home is "/" contributes an empty string, so "~/.local" becomes "/.local"
    // and not "//.local".
    if (expected[0] == '~') expected = (accountHome() == "/" ? "" : accountHome()) + expected.substr(1);
    EXPECT_EQ(defaultRecordFile(c.dataHere), expected);
}

INSTANTIATE_TEST_SUITE_P(RecordLocation, RecordLocation, ::testing::ValuesIn(locationCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecordLocationHere, ALinkNamedZuRecCountsEvenDangling) {
    testing::TempFolder folder;
    EnvironmentVariable state("XDG_STATE_HOME", "/state");
    // The target doesn't exist, so a check that follows links would find nothing and choose
    // /state/zu/zu.rec instead.
    fs::create_symlink("elsewhere/real.rec", "zu.rec");
    EXPECT_EQ(defaultRecordFile(false), "zu.rec");
}

mode_t modeOf(const fs::path& path) {
    struct stat info {};
    // mode_t(-1) stands for a failed stat; no value masked with 07777 can equal it.
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : mode_t(-1);
}

TEST(RecordLocationFolders, MissingFoldersAreMadeForTheOwnerOnlyAndOthersLeftAlone) {
    testing::TempFolder folder;
    fs::create_directory("home");
    // Set by chmod, which ignores the umask, to bits other than 0700, so a change to a folder that
    // was already there would show.
    chmod("home", 0755);
    const fs::path state = fs::path(folder.path()) / "home/.local/state/zu";
    EXPECT_EQ(makeFolders(state.string()), 0);
    EXPECT_TRUE(fs::is_directory(state));
    EXPECT_EQ(modeOf(state), 0700u);
    EXPECT_EQ(modeOf(state.parent_path()), 0700u);
    EXPECT_EQ(modeOf(folder.path() + "/home"), 0755u);
    // The second call finds the whole path in place. It must succeed and must not tighten the
    // owner's own choice of 0750 back to 0700.
    chmod(state.c_str(), 0750);
    EXPECT_EQ(makeFolders(state.string()), 0);
    EXPECT_EQ(modeOf(state), 0750u);
}

TEST(RecordLocationFolders, AFileInTheWayGivesTheReason) {
    testing::TempFolder folder;
    folder.write("file", "x");
    EXPECT_EQ(makeFolders(folder.path() + "/file/zu"), ENOTDIR);
    // The last part of the path is itself a file here. A plain mkdir would say EEXIST; the reason
    // expected is ENOTDIR, as when the file stands further up.
    EXPECT_EQ(makeFolders(folder.path() + "/file"), ENOTDIR);
    EXPECT_FALSE(fs::exists(folder.path() + "/file/zu"));
}

}  // namespace
}  // namespace zu
