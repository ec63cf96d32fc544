// The terminal device: the only file that includes curses. ncursesw reads the terminal description
// and sets the terminal up and back; the frame writer's bytes draw the screen model, in one write a
// frame. Signals only set flags; they are handled where the device blocks.
#include "console/terminal/terminal_device.h"

#include <curses.h>
#include <term.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <linux/kd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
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
#include <string>
#include <utility>

#include "console/screen_model.h"
#include "console/terminal/pc_palette.h"
#include "console/terminal/terminal_strings.h"
#ifdef ZU_HAVE_ALSA
#include "console/terminal/alsa_tone.h"
#endif

namespace zu::terminal {
namespace {

// The fewest rows the screen is shown in: one row of the model is left out at 24.
constexpr int smallestRows = screenRows - 1;

// What the signal handlers may touch: flags the device looks at where it blocks, and for the crash
// handler, which may call nothing but async-signal-safe functions, whether the terminal is held and
// how to give it back, made ready when it was taken.
volatile std::sig_atomic_t pendingSignal = 0;
volatile std::sig_atomic_t resized = 0;
volatile std::sig_atomic_t terminalHeld = 0;
char crashReset[512];
std::size_t crashResetLength = 0;
termios crashModes{};

// Signals whose default would end zu with the terminal left raw: each ends it as a termination
// does, the record saved and the terminal given back. The profiling timers' are left to profilers.
constexpr int endingSignals[] = {SIGTERM, SIGHUP, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU};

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

// A capability the terminal's description holds (ncurses answers -1 for a name it does not know).
bool offered(const char* capability) { return capability && capability != reinterpret_cast<const char*>(-1); }

int appendToCrashReset(int c) {
    if (crashResetLength < sizeof crashReset) crashReset[crashResetLength++] = char(c);
    return c;
}

void addToCrashReset(const char* capability) {
    const char* sequence = tigetstr(capability);
    if (offered(sequence)) tputs(sequence, 1, appendToCrashReset);
}

// The attributes reset, the cursor shown and the normal screen back, as the terminal's description
// spells them (padding included), and the terminal's modes as they were before the device took it.
void prepareCrashReset() {
    crashResetLength = 0;
    for (const char* capability : {"sgr0", "cnorm", "rmcup"}) addToCrashReset(capability);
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

[[noreturn]] void refuse(const std::string& reason) {
    std::fprintf(stderr, "zu: %s\n", reason.c_str());
    std::exit(2);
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

std::string capability(const char* name) {
    const char* text = tigetstr(name);
    return offered(text) ? withoutPadding(text) : std::string();
}

std::string expandMotion(Motion motion, int a, int b) {
    static constexpr const char* names[] = {"cup", "hpa", "vpa", "cuf", "cub", "cuu", "cud"};
    const char* text = tigetstr(names[int(motion)]);
    if (!offered(text)) return "";
    return withoutPadding(motion == Motion::cursorAddress ? tiparm(text, a, b) : tiparm(text, a));
}

// Colours by curses number; the older setf numbers blue and red the other way round.
std::string colourString(const char* ansi, const char* older, int colour) {
    const char* ansiText = tigetstr(ansi);
    if (offered(ansiText)) return withoutPadding(tiparm(ansiText, colour));
    const char* olderText = tigetstr(older);
    if (!offered(olderText)) return "";
    int swapped = (colour & ~5) | ((colour & 1) << 2) | ((colour & 4) >> 2);
    return withoutPadding(tiparm(olderText, swapped));
}

TerminalStrings terminalStrings(ColourDepth depth) {
    TerminalStrings s;
    s.resetAttributes = capability("sgr0");
    s.bold = capability("bold");
    s.blink = capability("blink");
    s.reverse = capability("rev");
    if (depth != ColourDepth::none) {
        for (int c = 0; c < (depth == ColourDepth::sixteen ? 16 : 8); ++c)
            s.foreground[std::size_t(c)] = colourString("setaf", "setf", c);
        for (int c = 0; c < (depth == ColourDepth::sixteen ? 16 : 8); ++c)
            s.background[std::size_t(c)] = colourString("setab", "setb", c);
        // Attributes the terminal cannot show together with colour are left out, as curses does.
        int noColourVideo = tigetnum("ncv");
        if (noColourVideo > 0) {
            if (noColourVideo & 4) s.reverse.clear();
            if (noColourVideo & 8) s.blink.clear();
            if (noColourVideo & 32) s.bold.clear();
        }
    }
    s.left = capability("cub1");
    s.right = capability("cuf1");
    s.up = capability("cuu1");
    s.down = capability("cud1");
    s.carriageReturn = capability("cr");
    termios modes{};
    if (tcgetattr(STDOUT_FILENO, &modes) == 0 && (modes.c_oflag & OPOST)) {
        // The tty would turn these into other moves on their way out.
        if ((modes.c_oflag & ONLCR) && s.down == "\n") s.down.clear();
        if ((modes.c_oflag & (OCRNL | ONOCR)) && s.carriageReturn == "\r") s.carriageReturn.clear();
    }
    s.home = capability("home");
    s.clear = capability("clear");
    s.hideCursor = capability("civis");
    s.showCursor = capability("cnorm");
    s.marginsOff = capability("rmam");
    s.marginsOn = capability("smam");
    s.autoMargins = tigetflag("am") > 0;
    s.lateWrap = tigetflag("xenl") > 0;
    s.expand = expandMotion;
    return s;
}

// The PC's colours where curses says the terminal can change its own (initc with ccc) and the
// description can give them back (oc).
PaletteStrings terminalPalette() {
    const char* setting = tigetstr("initc");
    if (!can_change_color() || !offered(setting)) return {};
    ColourSetting setColour = [setting](int colour, int red, int green, int blue) {
        return withoutPadding(tiparm(setting, colour, red, green, blue));
    };
    return pcPalette(setColour, capability("oc"), COLORS);
}

bool sameTerminal(int one, int other) {
    struct stat a {}, b {};
    return isatty(other) && fstat(one, &a) == 0 && fstat(other, &b) == 0 && a.st_rdev == b.st_rdev;
}

// The whole frame, however the kernel takes it: in parts, interrupted, or after waiting for room.
void writeOut(const std::string& bytes) {
    const char* next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = write(STDOUT_FILENO, next, left);
        if (written > 0) {
            next += written;
            left -= std::size_t(written);
        } else if (written < 0 && errno == EAGAIN) {
            pollfd fd{STDOUT_FILENO, POLLOUT, 0};
            poll(&fd, 1, -1);
        } else if (written < 0 && errno != EINTR) {
            return;  // the terminal has gone; reading the keyboard will find out
        }
    }
}

}  // namespace

TerminalDevice::TerminalDevice() : speaker(soundCard()) {}

// Cursor addressing and clearing are what every screen is drawn with: without them (an editor's
// shell buffer, a log) the screen would stay blank while keys act blind.
void TerminalDevice::refuseUndrivableTerminal() {
    const char* name = std::getenv("TERM");
    if (!name || !*name) refuse("TERM is not set");
    int error = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &error) == ERR) refuse(std::string("unknown terminal type '") + name + "'");
    std::string lacking;
    for (auto [capability, what] : {std::pair{"cup", "cursor addressing"}, std::pair{"clear", "clear screen"}}) {
        if (offered(tigetstr(capability))) continue;
        lacking += (lacking.empty() ? "" : " and ") + std::string(what) + " (" + capability + ")";
    }
    if (!lacking.empty()) refuse(std::string("terminal type '") + name + "' lacks " + lacking);
}

// Sixteen colours where the terminal has them and room for the 128 colour pairs of the PC's colours.
void TerminalDevice::setUpColours() {
    if (!has_colors() || start_color() == ERR)
        depth = ColourDepth::none;
    else if (COLORS >= 16 && COLOR_PAIRS >= 129)
        depth = ColourDepth::sixteen;
    else
        depth = ColourDepth::eight;
}

void TerminalDevice::installSignals() {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = onSignal;
    for (int sig : endingSignals) sigaction(sig, &action, nullptr);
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
    for (int sig : endingSignals) sigaddset(&blocked, sig);
    sigaddset(&blocked, SIGWINCH);
    sigprocmask(SIG_BLOCK, &blocked, &runMask);
    for (int sig : endingSignals) sigdelset(&runMask, sig);
    sigdelset(&runMask, SIGWINCH);
}

// Short enough for a window of 40 x 10.
void TerminalDevice::showTooSmallNotice() {
    frameBytes.clear();
    writer->notice({"zu needs a window of at least 80 x 24.", "Please make this window larger."}, frameBytes);
    writeOut(frameBytes);
}

bool TerminalDevice::fits() const { return LINES >= smallestRows && COLS >= screenColumns; }

void TerminalDevice::handleResize() {
    resized = 0;
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        resizeterm(size.ws_row, size.ws_col);
    tooSmall = !fits();
    // ncurses set the scrolling region to the rows it knew at the start; frames go around ncurses,
    // so the region is set to the whole window here, or a line feed on an old last row would scroll.
    if (const char* region = tigetstr("csr"); offered(region)) {
        frameBytes = withoutPadding(tiparm(region, 0, LINES - 1));
        writeOut(frameBytes);
    }
    writer->resize(LINES, COLS);
    presentedGeneration = ~std::uint64_t(0);
    if (tooSmall)
        showTooSmallNotice();
    else if (model)
        present(*model);
}

void TerminalDevice::handleSignals() {
    // Taken first: the way out presents the last frame, which comes back here.
    if (int signal = pendingSignal) {
        pendingSignal = 0;
        lost(128 + signal);
    }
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
        // The end of the terminal's input is its hang-up, whichever of the two zu sees first.
        if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN)) lost(128 + SIGHUP);
        if (count > 0) decoder.feed(bytes, std::size_t(count));
        return count > 0 ? Poll::input : Poll::timeout;
    }
    return Poll::timeout;
}

// A signal in the wait (a resize, most often) is handled and the wait starts again, so the key's
// parts are not taken as keys of their own: the redraw after a resize may take much of a short wait.
bool TerminalDevice::awaitRestOfKey() {
    const int waitMs = restWaitMs(decoder, escapeDelay);
    std::uint32_t start = monotonicMs();
    for (;;) {
        std::uint32_t spent = monotonicMs() - start;
        if (spent >= std::uint32_t(waitMs)) return false;
        Poll result = pollInput(waitMs - int(spent));
        if (result != Poll::interrupted) return result == Poll::input;
        start = monotonicMs();
    }
}

void TerminalDevice::decodeAvailable(bool complete) {
    while (auto press = decoder.next(complete)) keys.push_back(*press);
}

void TerminalDevice::open(Appearance appearance) {
    ensureUtf8();
    // Before anything reads the window's size: a resize from here on waits, blocked, for the
    // device's first wait, so a size that changes while ncurses reads it is never lost. ncurses
    // then leaves these signals to the device.
    installSignals();
    refuseUndrivableTerminal();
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
    TerminalStrings strings = terminalStrings(depth);
    if (appearance.pcPalette && depth != ColourDepth::none) {
        PaletteStrings palette = terminalPalette();
        strings.setPalette = palette.set;
        strings.restorePalette = palette.restore;
        // Ready before the first frame sets the palette, so a crash gives the terminal's back too.
        if (!palette.set.empty()) addToCrashReset("oc");
    }
    BlinkShown blink = blinkShownOn(depth, !strings.blink.empty(), appearance.blinkOff);
    writer.emplace(std::move(strings), depth, blink);
    writer->resize(LINES, COLS);
    escapeDelay = escapeDelayMs(std::getenv("ESCDELAY"));
    frameStaysInSight = capability("smcup").empty() && sameTerminal(STDOUT_FILENO, STDERR_FILENO);
    speaker.open(isVirtualConsole());
    tooSmall = !fits();
    // curses' first refresh sets the terminal up (the alternate screen, cleared); the frames follow.
    werase(stdscr);
    wrefresh(stdscr);
    if (tooSmall) showTooSmallNotice();
}

void TerminalDevice::close() {
    if (!active) return;
    active = false;
    speaker.close();
    frameBytes.clear();
    writer->leave(frameBytes);
    writeOut(frameBytes);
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
    frameBytes.clear();
    writer->frame(presented, frameBytes);
    writeOut(frameBytes);
}

bool TerminalDevice::waitForKey(int timeoutMs) {
    std::uint32_t start = monotonicMs();
    for (;;) {
        decodeAvailable(false);
        // Keys typed while the window is too small are held until it fits.
        if (!keys.empty() && !tooSmall) return true;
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
