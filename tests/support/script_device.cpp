// The script device and the script calls of the tests on it.
#include "tests/support/script_device.h"

#include <cstdio>
#include <cstdlib>

#include "tests/support/script.h"

namespace zu::script {

// Drawing leaves only a count; row, text and attrs read the console's own screen model instead.
void ScriptDevice::present(const ScreenModel&) { ++presentCount; }

// Runs the probes at the head of the queue and stops at the first key. Each is taken off before it
// is called, so a check that queues events or asks for a key does not meet itself again.
void ScriptDevice::runProbes() {
    while (!events.empty() && events.front().check) {
        auto check = std::move(events.front().check);
        events.pop_front();
        check();
    }
}

// Time passes only as the program waits. With the clock at 100 and a key due at 150, a wait of 30
// ends at 130 with false; the next ends at 150 with true. The key stays queued for readKey.
bool ScriptDevice::waitForKey(int timeoutMs) {
    runProbes();
    if (events.empty()) {
        virtualMs += std::uint32_t(timeoutMs);
        return false;
    }
    std::uint32_t arrives = events.front().atMs;
    if (arrives <= virtualMs) return true;
    if (arrives <= virtualMs + std::uint32_t(timeoutMs)) {
        virtualMs = arrives;
        return true;
    }
    virtualMs += std::uint32_t(timeoutMs);
    return false;
}

// With no key left it throws instead of blocking, which ends a program that would wait forever.
// The clock may jump forward to the key's arrival but does not go back.
KeyPress ScriptDevice::readKey() {
    runProbes();
    if (events.empty()) throw ScriptEnded{};
    Event event = std::move(events.front());
    events.pop_front();
    if (event.atMs > virtualMs) virtualMs = event.atMs;
    return event.press;
}

void ScriptDevice::toneOn(int hz) {
    toneHz = hz;
    toneStart = virtualMs;
}

// A tone is recorded only here, when it ends; 0 means silence, so a repeated call adds nothing.
void ScriptDevice::toneOff() {
    if (toneHz) toneRecord.push_back(Tone{toneHz, toneStart, virtualMs - toneStart});
    toneHz = 0;
}

void ScriptDevice::queue(KeyPress press, std::uint32_t delayMs) {
    // Delays count from the later of the last queued event and the clock: last event 200, clock
    // 500 and delay 50 give 550, not 250.
    if (lastQueuedMs < virtualMs) lastQueuedMs = virtualMs;
    lastQueuedMs += delayMs;
    events.push_back(Event{press, lastQueuedMs, {}});
}

void ScriptDevice::probe(std::function<void()> check) { events.push_back(Event{{}, lastQueuedMs, std::move(check)}); }

namespace {

Session* current = nullptr;

Session& session() {
    if (!current) {
        std::fprintf(stderr, "a script call outside a script::Session\n");
        std::abort();
    }
    return *current;
}

const ScreenModel& screen() { return session().console.screen(); }

}  // namespace

// Sessions nest like a stack through outer, so they must be destroyed in reverse order of
// creation.
Session::Session() : outer(current) { current = this; }

Session::~Session() { current = outer; }

void key(int code, std::uint32_t delayMs) { session().device.queue(KeyPress{code, 0}, delayMs); }

void keys(std::string_view text, std::uint32_t delayMs) {
    // The cast keeps codes above 127 positive where char is signed. The delay applies before each
    // character, not once for the whole text.
    for (char c : text) key(std::uint8_t(c), delayMs);
}

void extended(int scan, std::uint32_t delayMs) { session().device.queue(KeyPress{0, scan}, delayMs); }

void probe(std::function<void()> check) { session().device.probe(std::move(check)); }

std::uint32_t now() { return session().device.now(); }
const std::vector<Tone>& tones() { return session().device.tones(); }
int presents() { return session().device.presents(); }
bool queueEmpty() { return session().device.queueEmpty(); }

std::string text(int x, int y, int length) {
    std::string out;
    // Text running past the right edge is cut short there, so the result can be shorter than
    // length.
    for (int i = 0; i < length && x + i <= screenColumns; ++i) out += char(screen().cell(x + i, y).ch);
    return out;
}

std::string row(int y) { return text(1, y, screenColumns); }

std::string attrs(int y) {
    std::string out;
    char hex[3];
    for (int x = 1; x <= screenColumns; ++x) {
        std::snprintf(hex, sizeof hex, "%02x", screen().cell(x, y).attr);
        out += hex;
    }
    return out;
}

int attrAt(int x, int y) { return screen().cell(x, y).attr; }

}  // namespace zu::script
