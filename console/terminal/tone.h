// Tones for the terminal device, from the first that works at start-up: the sound card, the Linux
// console's own tone generator when the terminal is a virtual console, or silence. The device's
// wait keeps its time whichever it is.
#pragma once

#include <atomic>
#include <memory>
#include <thread>

namespace zu::terminal {

// A sound card as the tone uses it. Opening may take long (a sound server can be slow to answer),
// so it happens on a thread of its own; the rest is called from the device's thread.
class ToneCard {
public:
    virtual ~ToneCard() = default;
    virtual bool open() = 0;
    virtual void start(int hz) = 0;
    virtual void stop() = 0;
    // A wait of ms begins while the tone is on: its sound for that time is to be played.
    virtual void queue(int ms) = 0;
    // Hands over what the card takes now. Returns the ms until it is worth calling again, or -1
    // when there is nothing more to hand over.
    virtual int feed() = 0;
};

class Tone {
public:
    // card: none when zu was built without sound card support.
    explicit Tone(std::unique_ptr<ToneCard> card);
    ~Tone() { close(); }
    Tone(const Tone&) = delete;
    Tone& operator=(const Tone&) = delete;

    // Starts opening the card; until it answers, and when it cannot be opened, tones come from the
    // console's tone generator on a virtual console, else are silent.
    void open(bool virtualConsole);
    void close();
    void start(int hz);
    void stop();
    void queue(int ms);
    int feed();

private:
    enum class Backend { opening, card, console, silence };
    // What the opener thread shares with the tone: it may still be waiting for the card when the
    // tone closes, and then keeps these alive until it is done.
    struct Shared {
        std::unique_ptr<ToneCard> card;
        std::atomic<Backend> backend{Backend::silence};
    };

    Backend current() const { return shared->backend.load(std::memory_order_acquire); }

    std::shared_ptr<Shared> shared;
    Backend fallback = Backend::silence;
    std::thread opener;
};

}  // namespace zu::terminal
