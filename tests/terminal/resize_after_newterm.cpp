// Preloaded into zu by the start-up tests: the window takes a new size ($ZU_TEST_WINDOW, ROWSxCOLUMNS)
// the moment ncurses has set its screen up, after it read the old size and before zu's first frame.
// The moment is always the same, so a size lost between ncurses' read and the device's watch for a
// change shows on every run, not once in hundreds.
#include <dlfcn.h>
#include <sys/ioctl.h>

#include <cstdio>
#include <cstdlib>

struct screen;  // ncurses' SCREEN, passed through untouched

extern "C" screen* newterm(const char* type, FILE* out, FILE* in) {
    using Newterm = screen* (*)(const char*, FILE*, FILE*);
    auto real = reinterpret_cast<Newterm>(dlsym(RTLD_NEXT, "newterm"));
    screen* set = real ? real(type, out, in) : nullptr;
    unsigned short rows = 0, columns = 0;
    const char* wanted = std::getenv("ZU_TEST_WINDOW");
    if (set && wanted && std::sscanf(wanted, "%hux%hu", &rows, &columns) == 2) {
        winsize size{rows, columns, 0, 0};
        ioctl(fileno(out), TIOCSWINSZ, &size);
    }
    return set;
}
