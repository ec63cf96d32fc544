// Where the history goes without --history: the data folder of the XDG base directories, made on
// demand for the learner alone.
#include "history/history_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/bad_files.h"
#include "tests/support/temp_folder.h"

namespace zu::history {
namespace {

// Sets an environment variable for one test and gives the old value back afterwards.
class ScopedVariable {
public:
    // A null value removes the variable, while an empty string sets it to nothing; the path cases
    // need both. The name is kept as a pointer, so it must outlive the object, as a literal does.
    ScopedVariable(const char* name, const char* value) : name(name) {
        // Copied into a string before the change, because setenv may invalidate what getenv
        // returned.
        if (const char* old = std::getenv(name)) previous = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable() {
        // An optional keeps a variable that was unset apart from one that was empty, so each comes
        // back as it was.
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> previous;
};

// A null dataHome or home means that the variable is unset for the case, not that it is empty.
struct PathCase {
    const char* name;
    const char* dataHome;
    const char* home;
    const char* expected;
};

class DefaultHistoryPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(DefaultHistoryPathTest, FollowsTheBaseDirectories) {
    ScopedVariable data("XDG_DATA_HOME", GetParam().dataHome);
    ScopedVariable home("HOME", GetParam().home);
    EXPECT_EQ(defaultHistoryPath(), GetParam().expected);
}

const PathCase pathCases[] = {
    {"DataHomeSet", "/srv/learner/data", "/home/ann", "/srv/learner/data/zu/history.db"},
    {"DataHomeUnset", nullptr, "/home/ann", "/home/ann/.local/share/zu/history.db"},
    {"DataHomeEmpty", "", "/home/ann", "/home/ann/.local/share/zu/history.db"},
    {"DataHomeRelativeIgnored", "data", "/home/ann", "/home/ann/.local/share/zu/history.db"},
};

INSTANTIATE_TEST_SUITE_P(Environment, DefaultHistoryPathTest, ::testing::ValuesIn(pathCases),
                         [](const ::testing::TestParamInfo<PathCase>& info) { return info.param.name; });

TEST(MakeFoldersFor, MakesTheMissingFoldersForTheLearnerAlone) {
    testing::TempFolder folder;
    std::string path = folder.path() + "/share/zu/history.db";
    EXPECT_EQ(makeFoldersFor(path), "");
    struct stat info;
    ASSERT_EQ(stat((folder.path() + "/share/zu").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask drops the file type bits; what is left must be exactly read, write and enter for
    // the owner.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // Asking again with the folders in place is no error: the answer is the same empty string.
    EXPECT_EQ(makeFoldersFor(path), "");
}

TEST(MakeFoldersFor, FileInTheWayIsNamed) {
    testing::TempFolder folder;
    testing::writeFile("share", "not a folder");
    std::string why = makeFoldersFor(folder.path() + "/share/zu/history.db");
    // The reason must name the file that blocks the way, not just the full path asked for.
    EXPECT_NE(why.find(folder.path() + "/share"), std::string::npos) << why;
}

}  // namespace
}  // namespace zu::history
