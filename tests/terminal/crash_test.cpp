// A crash while zu holds the terminal: the terminal is given back (the normal screen, the cursor, its
// own colours, the modes it had) by bytes made ready beforehand, without a call into curses from the
// crash.
#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/support/temp_folder.h"

namespace zu {
namespace {

using namespace std::chrono_literals;

// What the probe wrote to the terminal, read until text shows up after from or the time is up.
bool readUntil(int master, std::string& output, const std::string& text, std::chrono::milliseconds limit,
               std::size_t from = 0) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (output.find(text, from) == std::string::npos && std::chrono::steady_clock::now() < end) {
        char bytes[4096];
        ssize_t count = read(master, bytes, sizeof bytes);
        if (count > 0)
            output.append(bytes, std::size_t(count));
        else if (count == 0 || errno != EAGAIN)
            break;
        else
            usleep(2000);
    }
    return output.find(text, from) != std::string::npos;
}

TEST(TerminalCrash, GivesTheTerminalBackWithoutCallingIntoCurses) {
    testing::TempFolder folder;
    int master = -1, slave = -1;
    winsize size{25, 80, 0, 0};
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &size), 0);
    termios before{};
    ASSERT_EQ(tcgetattr(slave, &before), 0);
    pid_t probe = fork();
    ASSERT_GE(probe, 0);
    if (probe == 0) {
        // Not the terminal's controlling process: its end would hang the terminal up, and what it
        // wrote last would be lost to the test.
        close(master);
        for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(slave, fd);
        close(slave);
        std::string calls = folder.path() + "/curses-calls";
        setenv("TERM", "xterm-256color", 1);
        setenv("ZU_CURSES_CALLS", calls.c_str(), 1);
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        execl(ZU_CRASH_PROBE, ZU_CRASH_PROBE, static_cast<char*>(nullptr));
        _exit(127);
    }
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    std::string output;
    ASSERT_TRUE(readUntil(master, output, "ready for the crash", 10s));
    std::size_t crashAt = output.size();
    kill(probe, SIGABRT);
    int status = 0;
    ASSERT_EQ(waitpid(probe, &status, 0), probe);
    // The normal screen comes back last.
    readUntil(master, output, "\x1b[?1049l", 2s, crashAt);
    termios after{};
    ASSERT_EQ(tcgetattr(slave, &after), 0);
    close(slave);
    close(master);

    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) << "ended by the crash's own signal";
    std::string leftBehind = output.substr(crashAt);
    EXPECT_NE(leftBehind.find("\x1b[?1049l"), std::string::npos) << "the normal screen back";
    EXPECT_NE(leftBehind.find("\x1b[?25h"), std::string::npos) << "the cursor shown";
    EXPECT_NE(output.substr(0, crashAt).find("\x1b]4;4;rgb:00/00/AA\x1b\\"), std::string::npos) << "the PC's blue set";
    EXPECT_NE(leftBehind.find("\x1b]104\x07"), std::string::npos) << "the terminal's own colours back";
    EXPECT_EQ(after.c_lflag & (ECHO | ICANON), before.c_lflag & (ECHO | ICANON)) << "echo and lines as before";
    EXPECT_FALSE(folder.exists("curses-calls")) << "curses called from the crash";
}

}  // namespace
}  // namespace zu
