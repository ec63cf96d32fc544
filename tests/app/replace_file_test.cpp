// Replacing a file whole: permission bits kept, or made under a umask that is never touched;
// links written through; every failure with its reason and nothing left behind; the way for file
// systems without unnamed files; stale temporaries removed and nothing else.
#include "app/replace_file.h"

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/record_file.h"
#include "tests/support/bad_files.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

namespace {
// Outside namespace zu so that the umask below, which must have C linkage and the global name, can
// count in it.
int umaskCalls = 0;
}

// Every call that sets the process umask, counted: a writer must never set it, not even for a
// moment, since another thread (the sound opener) may create files at the same time.
extern "C" mode_t umask(mode_t mask) noexcept {
    ++umaskCalls;
    // Goes straight to the system call, because calling umask here would call this function again.
    // The mask is still set and the old one returned, so callers notice no difference.
    return mode_t(syscall(SYS_umask, mask));
}

namespace zu {
namespace {

namespace fs = std::filesystem;

// Bypasses the counting umask above, so changes the tests make themselves never show up in
// umaskCalls.
void setUmask(mode_t mask) { syscall(SYS_umask, mask); }

// The umask every test here starts from and leaves behind.
class UmaskGuard {
public:
    // The one system call sets the new mask and returns the old, which is kept for the destructor.
    explicit UmaskGuard(mode_t mask) : before(mode_t(syscall(SYS_umask, mask))) {}
    ~UmaskGuard() { setUmask(before); }

private:
    mode_t before;
};

mode_t modeOf(const std::string& path) {
    // stat follows links, so for a link this gives the bits of the file it leads to.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : mode_t(-1);
}

// What the folder holds, by name, sorted.
std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> names;
    // The iterator's order is unspecified, hence the sort below. It does give names that begin
    // with a dot, so a hidden leftover would be listed too.
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void makeOld(const std::string& path, std::time_t secondsAgo) {
    timeval times[2] = {{std::time(nullptr) - secondsAgo, 0}, {std::time(nullptr) - secondsAgo, 0}};
    // lutimes stamps a link itself, where utimes would stamp its target. The stale temporaries
    // test needs this for its link.
    lutimes(path.c_str(), times);
}

TEST(ReplaceFile, TheRecordWriterNeverSetsTheProcessUmask) {
    testing::TempFolder folder;
    // Other tests in the same process may have counted calls already. Both ways of choosing bits
    // follow: a new file, which depends on the umask, and an old one, whose bits are kept.
    umaskCalls = 0;
    EXPECT_TRUE(writeRecord("new.rec", PracticeRecord{1, 1}));
    folder.write("old.rec", "2 2\n");
    EXPECT_TRUE(writeRecord("old.rec", PracticeRecord{3, 3}));
    EXPECT_EQ(umaskCalls, 0);
}

// The umask and old file a replacement starts from, and the permission bits it must end with.
struct BitsCase {
    const char* name;
    mode_t umask;
    int existing;  // the old file's bits; -1 for none
    mode_t expected;
};

// A new file gets 0666 without the umask's bits, so 027 gives 0640. An old file keeps its bits
// whatever the umask: 0664 stays under 077. The last row shows that any single write bit makes a
// file replaceable, even the group's when the owner has none.
const BitsCase bitsCases[] = {
    {"NewUnderUmask022", 022, -1, 0644},
    {"NewUnderUmask027", 027, -1, 0640},
    {"NewUnderUmask077", 077, -1, 0600},
    {"NewUnderUmask0", 0, -1, 0666},
    {"OldKeeps0600", 022, 0600, 0600},
    {"OldKeeps0664UnderUmask077", 077, 0664, 0664},
    {"OldKeepsAnyOneWriteBit", 022, 0020, 0020},
};

class ReplaceFileBits : public ::testing::TestWithParam<BitsCase> {};

TEST_P(ReplaceFileBits, AreTheOldFilesOrTheUmasks) {
    testing::TempFolder folder;
    UmaskGuard mask(GetParam().umask);
    if (GetParam().existing >= 0) {
        folder.write("zu.rec", "old\n");
        // chmod ignores the umask set above, so the old file has exactly the bits of the case.
        chmod("zu.rec", mode_t(GetParam().existing));
    }
    ASSERT_EQ(replaceFile("zu.rec", "5 7261\n"), 0);
    EXPECT_EQ(folder.read("zu.rec"), "5 7261\n");
    EXPECT_EQ(modeOf("zu.rec"), GetParam().expected);
    // Also proves that no temporary stays behind in the folder.
    EXPECT_EQ(entries("."), std::vector<std::string>{"zu.rec"});
}

INSTANTIATE_TEST_SUITE_P(ReplaceFile, ReplaceFileBits, ::testing::ValuesIn(bitsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A chain of links, the first being the name handed to replaceFile, and the file that must receive
// the content.
struct LinkCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link name, what it holds
    std::string target;                                       // the file the chain ends at
    bool targetExists;
};

// What a link holds is resolved from the folder the link is in, not from the current one. So
// "../elsewhere/real.rec" in home leads to elsewhere/real.rec, and "real.rec" held by
// elsewhere/step.rec leads there too.
const LinkCase linkCases[] = {
    {"RelativeIntoAnotherFolder", {{"zu.rec", "elsewhere/real.rec"}}, "elsewhere/real.rec", true},
    {"UpAndAcross", {{"home/zu.rec", "../elsewhere/real.rec"}}, "elsewhere/real.rec", true},
    {"ChainOfTwo", {{"zu.rec", "elsewhere/step.rec"}, {"elsewhere/step.rec", "real.rec"}}, "elsewhere/real.rec", true},
    {"DanglingLinkMakesItsTarget", {{"zu.rec", "elsewhere/real.rec"}}, "elsewhere/real.rec", false},
};

class ReplaceFileLinks : public ::testing::TestWithParam<LinkCase> {};

TEST_P(ReplaceFileLinks, AreWrittenThroughAndSurvive) {
    testing::TempFolder folder;
    fs::create_directories("elsewhere");
    fs::create_directories("home");
    if (GetParam().targetExists) {
        folder.write(GetParam().target, "old\n");
        chmod(GetParam().target.c_str(), 0604);
    }
    // create_symlink takes what the link holds first and the link's name second. It doesn't need
    // the target to exist, which the dangling case relies on.
    for (const auto& [link, holds] : GetParam().links) fs::create_symlink(holds, link);
    const std::string& first = GetParam().links.front().first;

    ASSERT_EQ(replaceFile(first, "13 3726\n"), 0);
    // Normalized because a path resolved through home may still read home/../elsewhere/real.rec.
    EXPECT_EQ(fs::path(linkTarget(first)).lexically_normal(), fs::path(GetParam().target));
    for (const auto& [link, holds] : GetParam().links) {
        EXPECT_TRUE(fs::is_symlink(link)) << link;
        EXPECT_EQ(fs::read_symlink(link).string(), holds) << link;
    }
    EXPECT_EQ(folder.read(GetParam().target), "13 3726\n");
    if (GetParam().targetExists) {
        EXPECT_EQ(modeOf(GetParam().target), 0604u);
    }
    // A temporary might be left beside the link or beside the target, so all three folders are
    // searched. With position 0, rfind gives 0 only for a name that begins with the prefix.
    for (const std::string& place : {std::string("."), std::string("elsewhere"), std::string("home")})
        for (const std::string& name : entries(place))
            EXPECT_NE(name.rfind(temporaryPrefix, 0), 0u) << place << "/" << name;
}

INSTANTIATE_TEST_SUITE_P(ReplaceFile, ReplaceFileLinks, ::testing::ValuesIn(linkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A setup in which the replacement must fail, and the errno value replaceFile must return for it.
struct FailureCase {
    const char* name;
    std::function<void()> make;  // leaves "zu.rec" or "dir/zu.rec" to be written
    std::string path;
    int error;
};

// Write bits are judged on the file a link leads to, so a link to a 0400 file gives EACCES
// although its folder is writable. The link that holds its own name can never be resolved and
// gives ELOOP.
const FailureCase failureCases[] = {
    {"ReadOnlyRecord", [] { testing::writeFile("zu.rec", "3 33\n"); chmod("zu.rec", 0444); }, "zu.rec",
     EACCES},
    {"FolderWithoutWriteBits",
     [] {
         // The write bits go last, as the record could not be made in the folder without them.
         fs::create_directory("dir");
         testing::writeFile("dir/zu.rec", "3 33\n");
         chmod("dir", 0555);
     },
     "dir/zu.rec", EACCES},
    {"RecordIsAFolder", [] { fs::create_directory("zu.rec"); }, "zu.rec", EISDIR},
    {"MissingFolder", [] {}, "dir/zu.rec", ENOENT},
    {"LinkLoop", [] { fs::create_symlink("zu.rec", "zu.rec"); }, "zu.rec", ELOOP},
    {"ReadOnlyTargetOfALink",
     [] {
         testing::writeFile("real.rec", "3 33\n");
         chmod("real.rec", 0400);
         fs::create_symlink("real.rec", "zu.rec");
     },
     "zu.rec", EACCES},
};

class ReplaceFileFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ReplaceFileFailures, GiveTheirReasonAndLeaveEverythingAsItWas) {
    testing::TempFolder folder;
    GetParam().make();
    std::vector<std::string> before = entries(".");
    // Compared with the same read after the attempt, so setups that leave no readable file need no
    // expected text of their own.
    std::string oldContent = folder.read(GetParam().path);
    EXPECT_EQ(replaceFile(GetParam().path, "4 44\n"), GetParam().error);
    EXPECT_EQ(entries("."), before);
    EXPECT_EQ(folder.read(GetParam().path), oldContent);
    if (fs::is_directory("dir")) {
        // Deleting what a folder holds needs its write bit, so it is given back before the test
        // ends.
        chmod("dir", 0755);
        EXPECT_EQ(entries("dir"), std::vector<std::string>{"zu.rec"});
    }
}

INSTANTIATE_TEST_SUITE_P(ReplaceFile, ReplaceFileFailures, ::testing::ValuesIn(failureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// As a full quota or `ulimit -f` behaves: with SIGXFSZ ignored, the write fails with EFBIG.
int replaceUnderAFileSizeLimit() {
    signal(SIGXFSZ, SIG_IGN);
    // With a limit of zero bytes the first byte written already fails. The hard limit drops too
    // and an ordinary process can't raise it again, so this must run in a child process.
    rlimit none{0, 0};
    if (setrlimit(RLIMIT_FSIZE, &none) != 0) return 255;
    return replaceFile("zu.rec", "4 44\n");
}

TEST(ReplaceFile, AFileSizeLimitGivesEfbigAndLeavesTheOldFile) {
    testing::TempFolder folder;
    folder.write("zu.rec", "3 33\n");
    // The child hands replaceFile's error back as its status; 255 would mean that the limit could
    // not be set.
    EXPECT_EQ(testing::inChildProcess(replaceUnderAFileSizeLimit), EFBIG);
    EXPECT_EQ(folder.read("zu.rec"), "3 33\n");
    EXPECT_EQ(entries("."), std::vector<std::string>{"zu.rec"});
}

// A file system without O_TMPFILE, as far as this process can tell: every open that asks for an
// unnamed file fails with EOPNOTSUPP.
bool refuseUnnamedFiles() {
    // O_TMPFILE also contains the bit of O_DIRECTORY, and the filter matches when any tested bit
    // is set. Testing the whole flag would refuse plain opens of folders as well.
    constexpr unsigned unnamedFileBit = 020000000;
    // Loads the call number and, unless it is openat, skips three rules to the final allow. For
    // openat it loads the third argument, the open flags, and skips one rule to the same allow
    // when the bit is clear. Only an openat with the bit set reaches the error. Adding or removing
    // a rule means counting these jumps again.
    sock_filter rules[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, unnamedFileBit, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{sizeof rules / sizeof rules[0], rules};
    // An ordinary process may install a filter only after giving up new privileges, so the order
    // matters. Neither step can be undone, which is why only a child process may call this.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

TEST(ReplaceFile, WithoutUnnamedFilesANamedTemporaryDoesTheSame) {
    testing::TempFolder folder;
    folder.write("old.rec", "3 33\n");
    chmod("old.rec", 0604);
    folder.write("full.rec", "6 66\n");
    // The child's status tells where it stopped: 100 without a filter, 101 to 103 for the step
    // that failed, otherwise the result of the last replaceFile.
    constexpr int noFilter = 100;
    int status = testing::inChildProcess([] {
        if (!refuseUnnamedFiles()) return noFilter;
        // Asks for an unnamed file directly, to prove that the filter works. Otherwise the
        // replacements below could take the usual way and pass without testing the named
        // temporary.
        if (syscall(SYS_openat, AT_FDCWD, ".", O_TMPFILE | O_WRONLY, 0600) >= 0 || errno != EOPNOTSUPP) return 101;
        // new.rec must come out as 0666 without 027, which is 0640, while old.rec must keep 0604
        // although this mask covers its bit for others.
        setUmask(027);
        if (replaceFile("old.rec", "4 44\n") != 0) return 102;
        if (replaceFile("new.rec", "5 55\n") != 0) return 103;
        // The size limit lasts for the rest of the child, so it comes after the two replacements
        // that must succeed.
        signal(SIGXFSZ, SIG_IGN);
        rlimit none{0, 0};
        setrlimit(RLIMIT_FSIZE, &none);
        return replaceFile("full.rec", "7 77\n");
    });
    if (status == noFilter) GTEST_SKIP() << "this system lets no process filter its own system calls";
    EXPECT_EQ(status, EFBIG);
    EXPECT_EQ(folder.read("old.rec"), "4 44\n");
    EXPECT_EQ(modeOf("old.rec"), 0604u);
    EXPECT_EQ(folder.read("new.rec"), "5 55\n");
    EXPECT_EQ(modeOf("new.rec"), 0640u);
    EXPECT_EQ(folder.read("full.rec"), "6 66\n");
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(entries("."), (std::vector<std::string>{"full.rec", "new.rec", "old.rec"}));
}

TEST(ReplaceFile, StaleTemporariesGoAndNothingElse) {
    testing::TempFolder folder;
    constexpr std::time_t twoDays = 2 * 24 * 60 * 60, anHour = 60 * 60;
    fs::create_directory("elsewhere");
    // The record is a link, so the folder to clean is the target's, elsewhere, and not the one
    // that holds the link.
    fs::create_symlink("elsewhere/real.rec", "zu.rec");
    const std::string ours = std::string("elsewhere/") + temporaryPrefix;
    // The prefix must be followed by exactly six characters. "toolong1" has eight and "sh0rt"
    // five, so both stay however old they are.
    for (const char* name : {"Ab12Cd", "Zz9yX0", "Fresh1", "toolong1", "sh0rt"}) folder.write(ours + name, "1 1\n");
    folder.write("elsewhere/real.rec", "1 1\n");
    // Six characters and old, but beside the link instead of the target, so it must stay.
    folder.write(std::string(temporaryPrefix) + "Beside", "1 1\n");
    // This folder and the link below have fitting names and old times, and stay because they are
    // not regular files.
    fs::create_directory(ours + "Folder");
    fs::create_symlink("real.rec", ours + "Link12");
    // Stamped only after everything is made, since writing a file would renew its time.
    for (const std::string& name : entries("elsewhere")) makeOld("elsewhere/" + name, twoDays);
    makeOld(std::string(temporaryPrefix) + "Beside", twoDays);
    // Overrides the two days just given. Its name fits, so its age alone saves it: an hour is too
    // fresh, two days is stale.
    makeOld(ours + "Fresh1", anHour);

    removeStaleTemporaries("zu.rec", std::time(nullptr));
    const std::string prefix = temporaryPrefix;
    // Only Ab12Cd and Zz9yX0 are gone: regular files, six characters after the prefix, old, and in
    // the target's folder.
    EXPECT_EQ(entries("elsewhere"), (std::vector<std::string>{prefix + "Folder", prefix + "Fresh1", prefix + "Link12",
                                                              prefix + "sh0rt", prefix + "toolong1", "real.rec"}));
    EXPECT_TRUE(folder.exists(prefix + "Beside"));
}

}  // namespace
}  // namespace zu
