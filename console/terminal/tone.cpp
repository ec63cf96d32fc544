// The backend is chosen once at open. The card belongs to the opener thread until it publishes
// the backend, then to the device's thread; an opener still waiting at close finds the tone closed
// when it answers and leaves the backend silent.
#include "console/terminal/tone.h"

#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <system_error>

namespace zu::terminal {
namespace {
// KIOCSOUND takes the period of the PC timer divided by the frequency; 0 is silence.
constexpr long pcTimerHz = 1193180;
}  // namespace

Tone::Tone(std::unique_ptr<ToneCard> card) : shared(std::make_shared<Shared>()) { shared->card = std::move(card); }

void Tone::open(bool virtualConsole) {
    fallback = virtualConsole ? Backend::console : Backend::silence;
    if (!shared->card) {
        shared->backend.store(fallback, std::memory_order_release);
        return;
    }
    shared->backend.store(Backend::opening, std::memory_order_release);
    try {
        opener = std::thread([state = shared, fallback = fallback] {
            // A new thread may start on the processor of the one that made it and hold it up to
            // the next scheduler tick; waking from a short sleep puts it on an idle one instead.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Backend answer = state->card->open() ? Backend::card : fallback;
            Backend waiting = Backend::opening;
            state->backend.compare_exchange_strong(waiting, answer, std::memory_order_acq_rel);
        });
    } catch (const std::system_error&) {
        shared->backend.store(fallback, std::memory_order_release);
    }
}

void Tone::close() {
    stop();
    Backend waiting = Backend::opening;
    if (shared->backend.compare_exchange_strong(waiting, Backend::silence, std::memory_order_acq_rel)) {
        // Still waiting for the card: the opener keeps what it shares, finds the tone closed when
        // the card answers, and lets the card go then.
        opener.detach();
        shared = std::make_shared<Shared>();
        return;
    }
    if (opener.joinable()) opener.join();
    shared->card.reset();
    shared->backend.store(Backend::silence, std::memory_order_release);
}

void Tone::start(int hz) {
    Backend now = current();
    if (now == Backend::card) shared->card->start(hz);
    if (now == Backend::console && hz > 0) ioctl(STDOUT_FILENO, KIOCSOUND, pcTimerHz / hz);
}

void Tone::stop() {
    Backend now = current();
    if (now == Backend::card) shared->card->stop();
    if (now == Backend::console) ioctl(STDOUT_FILENO, KIOCSOUND, 0);
}

void Tone::queue(int ms) {
    if (current() == Backend::card) shared->card->queue(ms);
}

int Tone::feed() { return current() == Backend::card ? shared->card->feed() : -1; }

}  // namespace zu::terminal
