// A tone on an ALSA PCM. Nothing here waits for the sound: the PCM is opened non-blocking, and the
// samples of a wait are handed over in pieces as the device makes room, by the one who waits.
#pragma once

#include <alsa/asoundlib.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "console/terminal/tone.h"

namespace zu::terminal {

class AlsaTone final : public ToneCard {
public:
    static constexpr int amplitude = 8192;  // a quarter of full scale, -12 dBFS

    AlsaTone() = default;
    AlsaTone(const AlsaTone&) = delete;
    AlsaTone& operator=(const AlsaTone&) = delete;
    ~AlsaTone() override;

    // False when the PCM cannot be opened and set up; it then stays silent. ALSA prints nothing.
    bool open(const char* pcmName);
    // The default PCM, where the desktop's sound server or the card itself is.
    bool open() override { return open("default"); }
    void close();
    // Open and not failed: any error of the device turns the sound off for good.
    bool sounding() const { return pcm_ != nullptr; }
    unsigned rate() const { return rate_; }

    void start(int hz) override;
    // Drops what a wait did not manage to hand over.
    void stop() override;
    // A wait of ms begins while the tone is on: its samples, ramped at both ends, are to be played,
    // followed by silence up to a whole buffer. A sound server that ran dry waits for most of a
    // buffer before it plays again, so a shorter tone alone would be held back.
    void queue(int ms) override;
    // Hands the device what it takes now. Returns the ms until it is worth calling again, or -1
    // when everything queued has been handed over.
    int feed() override;

private:
    bool setUp();
    bool restartIfPlayedOut();
    void fillPiece(long count);
    void fail();

    snd_pcm_t* pcm_ = nullptr;
    unsigned rate_ = 0;
    unsigned channels_ = 1;
    int periodMs_ = 1;
    long bufferFrames_ = 0;
    std::chrono::steady_clock::duration bufferTime_{};
    std::chrono::steady_clock::time_point playedOutAt_{};  // all handed over has been played by then
    int hz_ = 0;
    long toneFrames_ = 0;
    long endFrame_ = 0;  // the tone and the silence after it
    long written_ = 0;
    std::vector<std::int16_t> wave_;    // one piece of the tone
    std::vector<std::int16_t> frames_;  // the same piece on every channel
};

}  // namespace zu::terminal
