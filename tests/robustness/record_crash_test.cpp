// The record survives its writer being killed at any moment: the real writer, in a child process,
// is killed with SIGKILL at many points of its writes, and the record is always one whole record.
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/record_file.h"
#include "tests/support/temp_folder.h"

namespace zu {
namespace {

const std::string oldRecord = "12 3725\n";
const std::string newRecord = "13 3726\n";

int temporariesIn(const std::string& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind(".zu-record-", 0) == 0) ++count;
    return count;
}

// Starts the writer, waits for `writes` of its writes to finish and `delayUs` more, kills it.
// Gives how many writes it finished before the kill, as far as they were reported.
int killWriterAfter(int writes, long delayUs) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        execl(ZU_RECORD_WRITER, ZU_RECORD_WRITER, "zu.rec", static_cast<char*>(nullptr));
        _exit(127);
    }
    ::close(pipeFds[1]);
    int done = 0;
    char byte;
    while (done < writes && ::read(pipeFds[0], &byte, 1) == 1) ++done;
    timespec pause{0, delayUs * 1000};
    nanosleep(&pause, nullptr);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (::read(pipeFds[0], &byte, 1) == 1) ++done;
    ::close(pipeFds[0]);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? done : -1;
}

TEST(RecordCrash, KilledWriterLeavesTheOldOrTheNewRecordWhole) {
    testing::TempFolder folder;
    ASSERT_TRUE(writeRecord("zu.rec", PracticeRecord{12, 3725}));
    const int runs = 240;
    int torn = 0, killedBeforeAnyWrite = 0, staleTemporaries = 0;
    for (int run = 0; run < runs; ++run) {
        // Up to two whole writes first, then 0 to 4 ms into the next, in steps of 17 microseconds.
        int done = killWriterAfter(run % 3, (run * 17) % 4000);
        ASSERT_GE(done, 0) << "run " << run << ": the writer did not run until killed";
        if (done == 0) ++killedBeforeAnyWrite;
        std::string record = folder.read("zu.rec");
        if (record != oldRecord && record != newRecord) {
            ++torn;
            ADD_FAILURE() << "run " << run << " left \"" << record << "\"";
        }
        // A kill between creating its temporary and renaming it leaves that one temporary behind.
        int temporaries = temporariesIn(folder.path());
        EXPECT_LE(temporaries, 1) << "run " << run;
        staleTemporaries += temporaries;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path().filename().string().rfind(".zu-record-", 0) == 0) std::filesystem::remove(entry.path());
    }
    EXPECT_EQ(torn, 0);
    ::testing::Test::RecordProperty("runs", runs);
    ::testing::Test::RecordProperty("torn", torn);
    ::testing::Test::RecordProperty("staleTemporaries", staleTemporaries);
    std::printf("%d kills, %d torn records, %d left a temporary, %d before any whole write\n", runs, torn,
                staleTemporaries, killedBeforeAnyWrite);
}

}  // namespace
}  // namespace zu
