// Opens and sets up the PCM (S16 at 48 kHz or near, small buffer, start at the first sample,
// silence after the last) and writes the tone's samples from tone_wave into it.
#include "console/terminal/alsa_tone.h"

#include <algorithm>
#include <cerrno>

#include "console/tone_wave.h"

namespace zu::terminal {
namespace {

constexpr unsigned wantedRate = 48000;
constexpr unsigned wantedBufferUs = 40000;
constexpr unsigned wantedPeriodUs = 10000;
constexpr long pieceFrames = 512;
// How long a sound server may take, after the buffer time, to play what it was handed.
constexpr std::chrono::milliseconds serverLatency{20};

// ALSA reports errors on standard error, which is the terminal.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

long fadeSamples(unsigned rate) { return long(rate) * 3 / 2000; }  // 1.5 ms

}  // namespace

AlsaTone::~AlsaTone() { close(); }

bool AlsaTone::open(const char* pcmName) {
    close();
    snd_lib_error_set_handler(ignoreAlsaError);
    if (snd_pcm_open(&pcm_, pcmName, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        pcm_ = nullptr;
        return false;
    }
    if (!setUp()) fail();
    return sounding();
}

bool AlsaTone::setUp() {
    snd_pcm_hw_params_t* hw = nullptr;
    snd_pcm_hw_params_alloca(&hw);
    unsigned bufferUs = wantedBufferUs;
    unsigned periodUs = wantedPeriodUs;
    int dir = 0;
    rate_ = wantedRate;
    channels_ = 1;
    if (snd_pcm_hw_params_any(pcm_, hw) < 0 || snd_pcm_hw_params_set_rate_resample(pcm_, hw, 1) < 0 ||
        snd_pcm_hw_params_set_access(pcm_, hw, SND_PCM_ACCESS_RW_INTERLEAVED) < 0 ||
        snd_pcm_hw_params_set_format(pcm_, hw, SND_PCM_FORMAT_S16) < 0 ||
        snd_pcm_hw_params_set_channels_near(pcm_, hw, &channels_) < 0 ||
        snd_pcm_hw_params_set_rate_near(pcm_, hw, &rate_, &dir) < 0 ||
        snd_pcm_hw_params_set_buffer_time_near(pcm_, hw, &bufferUs, &dir) < 0 ||
        snd_pcm_hw_params_set_period_time_near(pcm_, hw, &periodUs, &dir) < 0 || snd_pcm_hw_params(pcm_, hw) < 0)
        return false;
    snd_pcm_uframes_t period = 0;
    snd_pcm_uframes_t buffer = 0;
    if (snd_pcm_hw_params_get_period_size(hw, &period, &dir) < 0 || snd_pcm_hw_params_get_buffer_size(hw, &buffer) < 0)
        return false;
    bufferFrames_ = long(buffer);
    bufferTime_ = std::chrono::microseconds(std::int64_t(buffer) * 1000000 / std::max(rate_, 1u));
    periodMs_ = std::max(1, int(period * 1000 / std::max(rate_, 1u)));

    // Start as soon as a sample arrives; once a tone has played out, let the device run dry and
    // fill what it played with silence, so no stale samples come round again.
    snd_pcm_sw_params_t* sw = nullptr;
    snd_pcm_sw_params_alloca(&sw);
    snd_pcm_uframes_t boundary = 0;
    if (snd_pcm_sw_params_current(pcm_, sw) < 0 || snd_pcm_sw_params_get_boundary(sw, &boundary) < 0 ||
        snd_pcm_sw_params_set_start_threshold(pcm_, sw, 1) < 0 ||
        snd_pcm_sw_params_set_silence_threshold(pcm_, sw, 0) < 0 ||
        snd_pcm_sw_params_set_silence_size(pcm_, sw, boundary) < 0 || snd_pcm_sw_params(pcm_, sw) < 0)
        return false;

    wave_.assign(std::size_t(pieceFrames), 0);
    frames_.assign(std::size_t(pieceFrames) * channels_, 0);
    return true;
}

void AlsaTone::close() {
    if (!pcm_) return;
    snd_pcm_close(pcm_);
    pcm_ = nullptr;
    hz_ = 0;
    toneFrames_ = endFrame_ = written_ = 0;
    snd_config_update_free_global();
}

void AlsaTone::fail() { close(); }

void AlsaTone::start(int hz) {
    hz_ = hz;
    toneFrames_ = endFrame_ = written_ = 0;
}

void AlsaTone::stop() {
    hz_ = 0;
    toneFrames_ = endFrame_ = written_ = 0;
}

// A stream left to run dry is started afresh for the next tone: PulseAudio's plugin loses track of
// a buffer that emptied completely between two looks at it, and then never plays again.
bool AlsaTone::restartIfPlayedOut() {
    if (snd_pcm_state(pcm_) == SND_PCM_STATE_PREPARED || std::chrono::steady_clock::now() < playedOutAt_) return true;
    if (snd_pcm_drop(pcm_) < 0 || snd_pcm_prepare(pcm_) < 0) {
        fail();
        return false;
    }
    return true;
}

void AlsaTone::queue(int ms) {
    if (!sounding() || hz_ <= 0 || !restartIfPlayedOut()) return;
    toneFrames_ = toneSamples(ms, int(rate_));
    endFrame_ = std::max(toneFrames_, bufferFrames_);
    written_ = 0;
}

void AlsaTone::fillPiece(long count) {
    ToneShape shape{hz_, int(rate_), amplitude, fadeSamples(rate_)};
    std::span<std::int16_t> piece(wave_.data(), std::size_t(count));
    fillTone(piece, shape, written_, toneFrames_);
    for (std::size_t frame = 0; frame < piece.size(); ++frame)
        std::fill_n(frames_.begin() + std::ptrdiff_t(frame * channels_), channels_, piece[frame]);
}

int AlsaTone::feed() {
    while (sounding() && written_ < endFrame_) {
        long count = std::min(pieceFrames, endFrame_ - written_);
        fillPiece(count);
        snd_pcm_sframes_t done = 0;
        // A device that ran dry after the last tone (or was suspended) is recovered once a piece.
        for (int attempt = 0; attempt < 2; ++attempt) {
            done = snd_pcm_writei(pcm_, frames_.data(), snd_pcm_uframes_t(count));
            if (done >= 0 || done == -EAGAIN) break;
            if (attempt > 0 || snd_pcm_recover(pcm_, int(done), 1) < 0) {
                fail();
                return -1;
            }
        }
        if (done == -EAGAIN || done == 0) return periodMs_;
        written_ += long(done);
        playedOutAt_ = std::chrono::steady_clock::now() + bufferTime_ + serverLatency;
        if (done < count) return periodMs_;
    }
    return -1;
}

}  // namespace zu::terminal
