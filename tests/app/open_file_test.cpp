// Opening a data file: what counts as one, and a name that turns into a named pipe between the
// check and the open, which must never leave the open waiting for a writer.
#include "app/open_file.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "tests/support/temp_folder.h"

namespace zu {
namespace {

using namespace std::chrono_literals;

std::string firstLine(std::istream& in) {
    std::string line;
    std::getline(in, line);
    return line;
}

struct NameCase {
    const char* name;
    std::function<void()> make;  // puts something at "data" in the current folder
    bool opens;
};
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

class OpenRegularFileNamed : public ::testing::TestWithParam<NameCase> {};

TEST_P(OpenRegularFileNamed, OpensOnlyARegularFile) {
    testing::TempFolder folder;
    GetParam().make();
    RegularFile file;
    EXPECT_EQ(openRegularFile(file, "data"), GetParam().opens);
    EXPECT_EQ(file.is_open(), GetParam().opens);
    if (GetParam().opens) {
        EXPECT_EQ(firstLine(file), "first");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, OpenRegularFileNamed,
    ::testing::Values(
        NameCase{"RegularFile", [] { std::ofstream("data") << "first\nsecond\n"; }, true},
        NameCase{"LinkToARegularFile",
                 [] {
                     std::ofstream("target") << "first\n";
                     EXPECT_EQ(symlink("target", "data"), 0);
                 },
                 true},
        NameCase{"Missing", [] {}, false}, NameCase{"Folder", [] { mkdir("data", 0700); }, false},
        NameCase{"NamedPipeWithoutWriter", [] { mkfifo("data", 0600); }, false},
        NameCase{"LinkToAFolder", [] { EXPECT_EQ(symlink("/", "data"), 0); }, false}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

// The line table and the word source go back to the first byte before every load.
TEST(OpenRegularFile, ReadsAcrossBlocksAndFromTheStartAgainAfterASeek) {
    testing::TempFolder folder;
    std::string content;
    for (int i = 0; content.size() < 20000; ++i) content += "line " + std::to_string(i) + "\n";
    folder.write("data", content);
    RegularFile file;
    ASSERT_TRUE(openRegularFile(file, "data"));
    std::string first(std::istreambuf_iterator<char>(file), {});
    EXPECT_EQ(first, content);
    file.clear();
    file.seekg(0);
    std::string line;
    std::getline(file, line);
    EXPECT_EQ(line, "line 0");
    EXPECT_EQ(file.tellg(), std::streampos(7));
    file.seekg(0);
    std::string again(std::istreambuf_iterator<char>(file), {});
    EXPECT_EQ(again, content);
}

// Opens the name over and over while another thread makes it trade places with a named pipe, so a
// name checked as the file may be the pipe by the time it is opened. Exit status 0 when every open
// that succeeded read the file.
[[noreturn]] void openWhileSwapping() {
    std::atomic<bool> swapping{true};
    std::thread swapper([&] {
        while (swapping) renameat2(AT_FDCWD, "sample", AT_FDCWD, "other", RENAME_EXCHANGE);
    });
    bool allRead = true;
    for (int i = 0; i < 20000; ++i) {
        RegularFile file;
        if (openRegularFile(file, "sample") && firstLine(file) != "regular line") allRead = false;
    }
    swapping = false;
    swapper.join();
    _exit(allRead ? 0 : 1);
}

TEST(OpenRegularFile, NameSwappedForANamedPipeAfterTheCheckNeverBlocksTheOpen) {
    testing::TempFolder folder;
    folder.write("sample", "regular line\n");
    ASSERT_EQ(mkfifo("other", 0600), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) openWhileSwapping();
    int status = 0;
    pid_t ended = 0;
    for (auto end = std::chrono::steady_clock::now() + 10s; ended == 0 && std::chrono::steady_clock::now() < end;) {
        ended = waitpid(child, &status, WNOHANG);
        if (ended == 0) std::this_thread::sleep_for(10ms);
    }
    if (ended == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    ASSERT_NE(ended, 0) << "an open waited at the named pipe";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "an open gave something other than the file";
}

}  // namespace
}  // namespace zu
