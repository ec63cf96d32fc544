// Picks the tone backend once at start-up and sends the tone calls to it: the sound card, else the
// console's tone generator, else silence.
#include "console/terminal/tone.h"

#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>

#ifdef ZU_HAVE_ALSA
#include <chrono>
#include <system_error>
#include <thread>

#include "console/terminal/alsa_tone.h"
#endif

namespace zu::terminal {
namespace {

enum class Backend { opening, card, console, silence };

// KIOCSOUND takes the period of the PC timer divided by the frequency; 0 is silence.
constexpr long pcTimerHz = 1193180;
std::atomic<Backend> backend{Backend::silence};
Backend fallback = Backend::silence;  // when there is no sound card

Backend current() { return backend.load(std::memory_order_acquire); }

bool isVirtualConsole() {
    char type = 0;
    return ioctl(STDOUT_FILENO, KDGKBTYPE, &type) == 0;
}

#ifdef ZU_HAVE_ALSA
// The card is opened on a thread of its own: a sound server can take several milliseconds to
// answer (far longer when it is unwell), and start-up must not wait for it. Tones before it
// answers are silent. The card belongs to the opener until it publishes the backend, then to the
// main thread; an opener still waiting at the end is left to the end of the process, card and all.
AlsaTone* card = nullptr;
std::thread opener;

void openCard() {
    card = new AlsaTone;
    backend.store(Backend::opening, std::memory_order_release);
    try {
        opener = std::thread([tone = card] {
            // A new thread may start on the processor of the one that made it and hold it up to
            // the next scheduler tick; waking from a short sleep puts it on an idle one instead.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            bool opened = tone->open("default");
            backend.store(opened ? Backend::card : fallback, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        backend.store(fallback, std::memory_order_release);
    }
}

void closeCard() {
    if (current() == Backend::opening) {
        opener.detach();
        return;
    }
    if (opener.joinable()) opener.join();
    delete card;
    card = nullptr;
}

void startCard(int hz) { card->start(hz); }
void stopCard() { card->stop(); }
void queueCard(int ms) { card->queue(ms); }
int feedCard() { return card->feed(); }
#else
void openCard() { backend.store(fallback, std::memory_order_release); }
void closeCard() {}
void startCard(int) {}
void stopCard() {}
void queueCard(int) {}
int feedCard() { return -1; }
#endif

}  // namespace

void openTone() {
    fallback = isVirtualConsole() ? Backend::console : Backend::silence;
    openCard();
}

void closeTone() {
    stopTone();
    closeCard();
    backend.store(Backend::silence, std::memory_order_release);
}

void startTone(int hz) {
    Backend now = current();
    if (now == Backend::card) startCard(hz);
    if (now == Backend::console && hz > 0) ioctl(STDOUT_FILENO, KIOCSOUND, pcTimerHz / hz);
}

void stopTone() {
    Backend now = current();
    if (now == Backend::card) stopCard();
    if (now == Backend::console) ioctl(STDOUT_FILENO, KIOCSOUND, 0);
}

void queueTone(int ms) {
    if (current() == Backend::card) queueCard(ms);
}

int feedTone() { return current() == Backend::card ? feedCard() : -1; }

}  // namespace zu::terminal
