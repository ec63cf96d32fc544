// The terminal device: the only file that includes curses. Signals only set flags; they are
// handled where the device blocks.
#include "console/terminal/terminal_device.h"

#include <curses.h>
#include <term.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <linux/kd.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <memory>

#include "console/cp437.h"
#include "console/screen_model.h"
#ifdef ZU_HAVE_ALSA
#include "console/terminal/alsa_tone.h"
#endif

namespace zu::terminal {
namespace {

// Bytes after an Esc that arrive within this time belong to the same key.
constexpr int escapeContinuationMs = 25;

// What the signal handlers may touch: flags the device looks at where it blocks, and for the crash
// handler, which may call nothing but async-signal-safe functions, whether the terminal is held and
// how to give it back, made ready when it was taken.
volatile std::sig_atomic_t pendingSignal = 0;
volatile std::sig_atomic_t resized = 0;
volatile std::sig_atomic_t terminalHeld = 0;
char crashReset[512];
std::size_t crashResetLength = 0;
termios crashModes{};

void onSignal(int sig) { pendingSignal = sig; }
void onResize(int) { resized = 1; }

void onCrash(int sig) {
    if (terminalHeld) {
        for (std::size_t done = 0; done < crashResetLength;) {
            ssize_t count = write(STDOUT_FILENO, crashReset + done, crashResetLength - done);
            if (count <= 0) break;
            done += std::size_t(count);
        }
        tcsetattr(STDIN_FILENO, TCSANOW, &crashModes);
    }
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

int appendToCrashReset(int c) {
    if (crashResetLength < sizeof crashReset) crashReset[crashResetLength++] = char(c);
    return c;
}

// The attributes reset, the cursor shown and the normal screen back, as the terminal's description
// spells them (padding included), and the terminal's modes as they were before the device took it.
void prepareCrashReset() {
    crashResetLength = 0;
    for (const char* capability : {"sgr0", "cnorm", "rmcup"}) {
        const char* sequence = tigetstr(capability);
        if (sequence && sequence != reinterpret_cast<const char*>(-1)) tputs(sequence, 1, appendToCrashReset);
    }
    tcgetattr(STDIN_FILENO, &crashModes);
}

// The sound card through ALSA's default PCM where zu was built with ALSA.
std::unique_ptr<ToneCard> soundCard() {
#ifdef ZU_HAVE_ALSA
    return std::make_unique<AlsaTone>();
#else
    return nullptr;
#endif
}

bool isVirtualConsole() {
    char type = 0;
    return ioctl(STDOUT_FILENO, KDGKBTYPE, &type) == 0;
}

std::int64_t monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

std::uint32_t monotonicMs() { return std::uint32_t(std::uint64_t(monotonicNs()) / 1000000u); }

void ensureUtf8() {
    std::setlocale(LC_ALL, "");
    const char* codeset = nl_langinfo(CODESET);
    if (codeset && std::strcmp(codeset, "UTF-8") == 0) return;
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "C.utf8");
}

}  // namespace

TerminalDevice::TerminalDevice() : speaker(soundCard()) {}

void TerminalDevice::setUpColours() {
    if (!has_colors() || start_color() == ERR) {
        depth = ColourDepth::none;
        return;
    }
    if (COLORS >= 16 && COLOR_PAIRS >= 129) {
        depth = ColourDepth::sixteen;
        // No cell is drawn in pair 0 here. ncurses returns to it at the end of every refresh; as the
        // terminal's own colours that costs one reset, not a reset and two colour changes.
        use_default_colors();
        for (int bg = 0; bg < 8; ++bg)
            for (int fg = 0; fg < 16; ++fg)
                init_pair(pairNumber(depth, fg, bg), short(cursesColour[fg & 7] + (fg & 8)), cursesColour[bg]);
        return;
    }
    depth = ColourDepth::eight;
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    for (int bg = 0; bg < 8; ++bg)
        for (int fg = 0; fg < 8; ++fg) {
            short pair = pairNumber(depth, fg, bg);
            if (pair > 0 && pair < COLOR_PAIRS) init_pair(pair, cursesColour[fg], cursesColour[bg]);
        }
}

void TerminalDevice::installSignals() {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = onSignal;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    action.sa_handler = onResize;
    sigaction(SIGWINCH, &action, nullptr);
    action.sa_handler = SIG_IGN;
    sigaction(SIGTSTP, &action, nullptr);
    sigaction(SIGPIPE, &action, nullptr);
    action.sa_handler = onCrash;
    action.sa_flags = SA_RESETHAND;
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(sig, &action, nullptr);

    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGTERM);
    sigaddset(&blocked, SIGHUP);
    sigaddset(&blocked, SIGWINCH);
    sigprocmask(SIG_BLOCK, &blocked, &runMask);
    sigdelset(&runMask, SIGTERM);
    sigdelset(&runMask, SIGHUP);
    sigdelset(&runMask, SIGWINCH);
}

void TerminalDevice::drawCell(int x, int y, const Cell& cell) {
    CursesLook look = lookOf(depth, cell.attr);
    attr_t attrs = A_NORMAL;
    if (look.bold) attrs |= A_BOLD;
    if (look.blink) attrs |= A_BLINK;
    if (look.reverse) attrs |= A_REVERSE;
    wchar_t glyph[2] = {wchar_t(cp437ToUnicode(cell.ch)), L'\0'};
    cchar_t out;
    setcchar(&out, glyph, attrs, look.pair, nullptr);
    mvwadd_wch(stdscr, y - 1, x - 1, &out);
}

void TerminalDevice::showTooSmallNotice() {
    werase(stdscr);
    mvwaddstr(stdscr, 0, 0, "zu needs a window of at least 80 x 25.");
    mvwaddstr(stdscr, 1, 0, "Please make this window larger.");
    curs_set(0);
    shownCursor = 0;
    wrefresh(stdscr);
}

void TerminalDevice::handleResize() {
    resized = 0;
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        resizeterm(size.ws_row, size.ws_col);
    tooSmall = LINES < screenRows || COLS < screenColumns;
    shown.invalidate();
    presentedGeneration = ~std::uint64_t(0);
    werase(stdscr);
    clearok(stdscr, TRUE);
    if (tooSmall)
        showTooSmallNotice();
    else if (model)
        present(*model);
}

void TerminalDevice::handleSignals() {
    if (pendingSignal) lost(128 + pendingSignal);
    if (resized) handleResize();
}

TerminalDevice::Poll TerminalDevice::pollInput(int timeoutMs) {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    timespec limit{timeoutMs / 1000, long(timeoutMs % 1000) * 1000000L};
    int ready = ppoll(&fd, 1, timeoutMs < 0 ? nullptr : &limit, &runMask);
    if (ready < 0) {
        if (errno != EINTR) return Poll::timeout;
        handleSignals();
        return Poll::interrupted;
    }
    if (ready == 0) return Poll::timeout;
    if (fd.revents & (POLLIN | POLLHUP | POLLERR)) {
        std::uint8_t bytes[256];
        ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
        if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN)) lost(1);
        if (count > 0) decoder.feed(bytes, std::size_t(count));
        return count > 0 ? Poll::input : Poll::timeout;
    }
    return Poll::timeout;
}

// A signal in the wait (a resize, most often) is handled and the wait goes on for the time left,
// so the key's parts are not taken as keys of their own.
bool TerminalDevice::awaitRestOfKey() {
    std::uint32_t start = monotonicMs();
    for (;;) {
        std::uint32_t spent = monotonicMs() - start;
        if (spent >= std::uint32_t(escapeContinuationMs)) return false;
        Poll result = pollInput(escapeContinuationMs - int(spent));
        if (result != Poll::interrupted) return result == Poll::input;
    }
}

void TerminalDevice::decodeAvailable(bool complete) {
    while (auto press = decoder.next(complete)) keys.push_back(*press);
}

void TerminalDevice::open() {
    ensureUtf8();
    int error = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &error) == ERR) {
        const char* name = std::getenv("TERM");
        std::fprintf(stderr, "zu: unknown terminal type '%s'\n", name ? name : "");
        std::exit(2);
    }
    prepareCrashReset();
    term = newterm(nullptr, stdout, stdin);
    if (!term) {
        std::fprintf(stderr, "zu: can not use this terminal\n");
        std::exit(2);
    }
    active = true;
    terminalHeld = 1;
    raw();
    noecho();
    nonl();
    // The device reads the keys itself: ncurses need not poll for them while it draws, nor cut a
    // refresh short when one is waiting, which would leave the rest undrawn until the model changes.
    typeahead(-1);
    intrflush(stdscr, FALSE);
    keypad(stdscr, FALSE);
    scrollok(stdscr, FALSE);
    leaveok(stdscr, FALSE);
    setUpColours();
    installSignals();
    speaker.open(isVirtualConsole());
    tooSmall = LINES < screenRows || COLS < screenColumns;
    werase(stdscr);
    // Until its screen has been suspended and resumed once, ncurses flushes after every cursor move,
    // which sends a frame in dozens of writes; one round trip now makes every present one write.
    endwin();
    wrefresh(stdscr);
    if (tooSmall) showTooSmallNotice();
}

void TerminalDevice::close() {
    if (!active) return;
    active = false;
    speaker.close();
    curs_set(1);
    endwin();
    terminalHeld = 0;
    std::fflush(stdout);
}

void TerminalDevice::present(const ScreenModel& presented) {
    if (!active) return;
    model = &presented;
    if (resized || pendingSignal) handleSignals();
    if (tooSmall || presented.generation() == presentedGeneration) return;
    presentedGeneration = presented.generation();
    shown.update(presented, [this](int x, int y, const Cell& cell) { drawCell(x, y, cell); });
    int wanted = presented.cursorVisible() ? 1 : 0;
    if (wanted != shownCursor) {
        curs_set(wanted);
        shownCursor = wanted;
    }
    wmove(stdscr, presented.row() - 1, presented.column() - 1);
    wrefresh(stdscr);
}

bool TerminalDevice::waitForKey(int timeoutMs) {
    std::uint32_t start = monotonicMs();
    for (;;) {
        decodeAvailable(false);
        if (!keys.empty()) return true;
        if (decoder.hasBytes()) {
            // The start of a key whose rest has not come yet: give it a moment, then take it as is.
            if (!awaitRestOfKey()) decodeAvailable(true);
            continue;
        }
        int left = -1;
        if (timeoutMs >= 0) {
            std::uint32_t spent = monotonicMs() - start;
            left = spent >= std::uint32_t(timeoutMs) ? 0 : int(std::uint32_t(timeoutMs) - spent);
        }
        if (pollInput(left) != Poll::input && left >= 0 && monotonicMs() - start >= std::uint32_t(timeoutMs))
            return false;
    }
}

KeyPress TerminalDevice::readKey() {
    while (!waitForKey(-1)) {
    }
    KeyPress press = keys.front();
    keys.pop_front();
    return press;
}

std::uint32_t TerminalDevice::clockMs() { return monotonicMs(); }

// The wait alone sets the time, to the nanosecond clock: the sound of a tone is handed over as the
// device makes room and plays on from its buffer after the wait, never lengthening it.
void TerminalDevice::waitMs(int ms) {
    std::int64_t end = monotonicNs() + std::int64_t(ms) * 1000000;
    speaker.queue(ms);
    for (;;) {
        int feedAgain = speaker.feed();
        std::int64_t left = end - monotonicNs();
        if (left <= 0) return;
        if (feedAgain >= 0) left = std::min(left, std::int64_t(feedAgain) * 1000000);
        timespec limit{time_t(left / 1000000000), long(left % 1000000000)};
        if (ppoll(nullptr, 0, &limit, &runMask) < 0 && errno == EINTR) handleSignals();
    }
}

void TerminalDevice::toneOn(int hz) { speaker.start(hz); }
void TerminalDevice::toneOff() { speaker.stop(); }

}  // namespace zu::terminal
