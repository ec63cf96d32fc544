// The device for tests: a virtual clock and a queue of keys and probes instead of a terminal.
#include <cstdio>
#include <deque>

#include "console/console.h"
#include "console/device.h"
#include "tests/support/script.h"

namespace zu {
namespace {

struct Event {
    KeyPress press;
    std::uint32_t atMs = 0;
    std::function<void()> check;
};

std::deque<Event> queue;
std::uint32_t virtualMs = 0;
std::uint32_t lastQueuedMs = 0;
std::vector<script::Tone> toneRecord;
int toneHz = 0;
std::uint32_t toneStart = 0;
int presentCount = 0;

void runProbes() {
    while (!queue.empty() && queue.front().check) {
        auto check = std::move(queue.front().check);
        queue.pop_front();
        check();
    }
}

void queueKey(KeyPress press, std::uint32_t delayMs) {
    lastQueuedMs += delayMs;
    queue.push_back(Event{press, lastQueuedMs, {}});
}

}  // namespace

namespace device {

void open() {}
void close() {}
void present(const ScreenModel&) { ++presentCount; }

bool waitForKey(int timeoutMs) {
    runProbes();
    if (queue.empty()) {
        virtualMs += std::uint32_t(timeoutMs);
        return false;
    }
    std::uint32_t arrives = queue.front().atMs;
    if (arrives <= virtualMs) return true;
    if (arrives <= virtualMs + std::uint32_t(timeoutMs)) {
        virtualMs = arrives;
        return true;
    }
    virtualMs += std::uint32_t(timeoutMs);
    return false;
}

KeyPress readKey() {
    runProbes();
    if (queue.empty()) throw script::ScriptEnded{};
    Event event = std::move(queue.front());
    queue.pop_front();
    if (event.atMs > virtualMs) virtualMs = event.atMs;
    return event.press;
}

std::uint32_t clockMs() { return virtualMs; }
void waitMs(int ms) { virtualMs += std::uint32_t(ms); }

void toneOn(int hz) {
    toneHz = hz;
    toneStart = virtualMs;
}

void toneOff() {
    if (toneHz) toneRecord.push_back(script::Tone{toneHz, toneStart, virtualMs - toneStart});
    toneHz = 0;
}

}  // namespace device

namespace script {

void reset() {
    queue.clear();
    virtualMs = 0;
    lastQueuedMs = 0;
    toneRecord.clear();
    toneHz = 0;
    presentCount = 0;
    while (keyWaiting()) readKey();
    screen() = ScreenModel{};
    takeFailures();
}

void key(int code, std::uint32_t delayMs) {
    if (lastQueuedMs < virtualMs) lastQueuedMs = virtualMs;
    queueKey(KeyPress{code, 0}, delayMs);
}

void keys(std::string_view text, std::uint32_t delayMs) {
    for (char c : text) key(std::uint8_t(c), delayMs);
}

void extended(int scan, std::uint32_t delayMs) {
    if (lastQueuedMs < virtualMs) lastQueuedMs = virtualMs;
    queueKey(KeyPress{0, scan}, delayMs);
}

void probe(std::function<void()> check) { queue.push_back(Event{{}, lastQueuedMs, std::move(check)}); }

std::uint32_t now() { return virtualMs; }
const std::vector<Tone>& tones() { return toneRecord; }
int presents() { return presentCount; }
bool queueEmpty() { return queue.empty(); }

std::string text(int x, int y, int length) {
    std::string out;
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

}  // namespace script
}  // namespace zu
