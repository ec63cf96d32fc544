// fork, run, _exit: the child never returns into the test framework.
#include "tests/support/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace zu::testing {

int inChildProcess(const std::function<int()>& run) {
    pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) _exit(run());
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace zu::testing
