// The script device: keys queued by a test, each with the virtual time at which it arrives; a
// virtual clock that waits and tones advance; a record of tones; and probes run when the program
// next asks for a key. A read with nothing left queued ends the run with script::ScriptEnded.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "console/device.h"

namespace zu::script {

struct ScriptEnded {};

struct Tone {
    int hz;
    std::uint32_t startMs;
    std::uint32_t lengthMs;
};

class ScriptDevice final : public Device {
public:
    void present(const ScreenModel& model) override;
    bool waitForKey(int timeoutMs) override;
    KeyPress readKey() override;
    std::uint32_t clockMs() override { return virtualMs; }
    void waitMs(int ms) override { virtualMs += std::uint32_t(ms); }
    void toneOn(int hz) override;
    void toneOff() override;
    void close() override {}

    // Queues a press arriving delayMs after the one queued before it, or after now when that is later.
    void queue(KeyPress press, std::uint32_t delayMs);
    void probe(std::function<void()> check);

    std::uint32_t now() const { return virtualMs; }
    const std::vector<Tone>& tones() const { return toneRecord; }
    int presents() const { return presentCount; }
    bool queueEmpty() const { return events.empty(); }

private:
    struct Event {
        KeyPress press;
        std::uint32_t atMs = 0;
        std::function<void()> check;
    };
    void runProbes();

    std::deque<Event> events;
    std::uint32_t virtualMs = 0;
    std::uint32_t lastQueuedMs = 0;
    std::vector<Tone> toneRecord;
    int toneHz = 0;
    std::uint32_t toneStart = 0;
    int presentCount = 0;
};

}  // namespace zu::script
