// A program for the crash test: it takes the terminal as zu does, shows a line, and waits for a key
// until the test makes it crash. A call of endwin() after the terminal was taken is written to the
// file named by ZU_CURSES_CALLS, since the crash path must not call into curses.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "console/screen_model.h"
#include "console/terminal/terminal_device.h"

namespace {
volatile bool terminalTaken = false;
}

extern "C" int endwin() {
    if (terminalTaken) {
        if (const char* calls = std::getenv("ZU_CURSES_CALLS")) {
            int fd = open(calls, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
            if (fd >= 0) {
                const char line[] = "endwin\n";
                ssize_t written = write(fd, line, sizeof line - 1);
                (void)written;
                close(fd);
            }
        }
    }
    using Endwin = int (*)();
    auto next = reinterpret_cast<Endwin>(dlsym(RTLD_NEXT, "endwin"));
    return next ? next() : -1;
}

int main() {
    zu::terminal::TerminalDevice device;
    device.open();
    terminalTaken = true;
    zu::ScreenModel model;
    model.write("ready for the crash");
    device.present(model);
    for (;;) device.readKey();
}
