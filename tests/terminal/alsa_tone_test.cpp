// The ALSA tone backend, played into ALSA's file PCM, which keeps every sample it is given.
#include "console/terminal/alsa_tone.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/tone_measure.h"

namespace zu::terminal {
namespace {

// Each test that records opens an AlsaTone on a PCM that writes to a file, plays in real time,
// closes it and only then reads the file back. The samples are cut into bursts at runs of zeros,
// and each burst is checked for length, pitch and loudness. The measurements turn sample counts
// into time with this rate, so the device has to run at it.
constexpr int rate = 48000;
constexpr std::size_t silentGap = 10;  // a sine never sits at zero for this many samples
// 48 samples a millisecond, so a tone of 20 ms is 960 samples.
constexpr double samplesPerMs = rate / 1000.0;

class AlsaToneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time from writing to one file.
        path = ::testing::TempDir() + "zu_alsa_tone_" + std::to_string(getpid()) + ".raw";
        // Raw means samples without a header, as recorded expects them.
        pcmName = "file:'" + path + "',raw";
    }
    void TearDown() override { std::remove(path.c_str()); }

    // One tone as the terminal device's wait plays it: queue, then feed until all is handed over.
    static void play(AlsaTone& tone, int hz, int ms) {
        tone.start(hz);
        tone.queue(ms);
        // feed returns the milliseconds to wait before the next call, or a negative number when
        // nothing is left. The limit on rounds ends the loop even if that never comes.
        for (int round = 0; round < 1000; ++round) {
            int again = tone.feed();
            if (again < 0) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(again));
        }
        tone.stop();
    }

    // Samples are read as signed 16-bit, low byte first: bytes 34 12 give 0x1234. A missing file
    // gives no samples, and an odd last byte is dropped.
    std::vector<std::int16_t> recorded() const {
        std::ifstream in(path, std::ios::binary);
        std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<std::int16_t> samples(bytes.size() / 2);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = std::int16_t(std::uint8_t(bytes[2 * i]) | (std::uint8_t(bytes[2 * i + 1]) << 8));
        return samples;
    }

    std::string path;
    std::string pcmName;
};

// The length may be off by 1 ms, or 48 samples, and the pitch by 2%, which is 8 Hz at 400 Hz. The
// peak must come within 5% of the amplitude without passing it.
void expectTone(std::span<const std::int16_t> burst, int hz, int ms) {
    EXPECT_NEAR(double(burst.size()) / samplesPerMs, ms, 1.0);
    EXPECT_NEAR(tonemeasure::frequency(burst, rate), hz, 0.02 * hz);
    EXPECT_LE(tonemeasure::peak(burst), AlsaTone::amplitude);
    EXPECT_GE(tonemeasure::peak(burst), AlsaTone::amplitude * 95 / 100);
}

struct PlayCase {
    const char* name;
    int hz;
    int ms;
};

// GoogleTest finds this by its name and prints the case's name in messages instead of its raw
// bytes.
void PrintTo(const PlayCase& c, std::ostream* out) { *out << c.name; }

class AlsaTonePlays : public AlsaToneTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(AlsaTonePlays, WritesTheToneAtItsPitchLengthAndLoudness) {
    const PlayCase& c = GetParam();
    AlsaTone tone;
    ASSERT_TRUE(tone.open(pcmName.c_str()));
    // At another rate every length and pitch below would come out wrong, so the test stops here.
    ASSERT_EQ(tone.rate(), unsigned(rate));
    play(tone, c.hz, c.ms);
    EXPECT_TRUE(tone.sounding());
    // Closed before the file is read, so that no samples are still on their way to it.
    tone.close();

    std::vector<std::int16_t> samples = recorded();
    ASSERT_FALSE(samples.empty());
    EXPECT_EQ(samples.front(), 0);  // ramped in from silence, and out to silence
    auto sound = tonemeasure::bursts(samples, silentGap);
    // A dropout of ten or more zero samples inside the tone would split it and make this count 2.
    ASSERT_EQ(sound.size(), 1u);
    expectTone(sound[0], c.hz, c.ms);
}

// The shortest case, 20 ms at 400 Hz, still holds 8 cycles of 120 samples, enough rising crossings
// to measure a pitch.
INSTANTIATE_TEST_SUITE_P(Tones, AlsaTonePlays,
                         ::testing::Values(PlayCase{"Letter400HzFor20ms", 400, 20},
                                           PlayCase{"FirstKey500HzFor50ms", 500, 50},
                                           PlayCase{"LongerThanTheBuffer440HzFor300ms", 440, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PauseCase {
    const char* name;
    int pauseMs;
};

void PrintTo(const PauseCase& c, std::ostream* out) { *out << c.name; }

class AlsaToneAgain : public AlsaToneTest, public ::testing::WithParamInterface<PauseCase> {};

// After a pause the stream has run dry and is started afresh; without one the tone joins the last.
TEST_P(AlsaToneAgain, SecondToneIsPlayedWhole) {
    AlsaTone tone;
    ASSERT_TRUE(tone.open(pcmName.c_str()));
    play(tone, 400, 20);
    // The pause comes on top of the time play has already waited between its feeds.
    std::this_thread::sleep_for(std::chrono::milliseconds(GetParam().pauseMs));
    play(tone, 500, 50);
    EXPECT_TRUE(tone.sounding());
    tone.close();

    std::vector<std::int16_t> samples = recorded();
    auto sound = tonemeasure::bursts(samples, silentGap);
    // Even without a pause the tones must stay apart by at least silentGap zeros, or they would
    // count as one burst.
    ASSERT_EQ(sound.size(), 2u);
    expectTone(sound[0], 400, 20);
    expectTone(sound[1], 500, 50);
}

INSTANTIATE_TEST_SUITE_P(Pauses, AlsaToneAgain,
                         ::testing::Values(PauseCase{"LikeTheIntroLetters", 100}, PauseCase{"None", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AlsaToneTest, WaitWithoutAToneWritesNothing) {
    AlsaTone tone;
    ASSERT_TRUE(tone.open(pcmName.c_str()));
    // No start came before this, so there is no pitch to play: feed must report at once that
    // nothing is left, and the file must stay empty.
    tone.queue(50);
    EXPECT_EQ(tone.feed(), -1);
    tone.close();
    EXPECT_TRUE(recorded().empty());
}

TEST_F(AlsaToneTest, DeviceThatCannotOpenStaysSilentAndPrintsNothing) {
    AlsaTone tone;
    ::testing::internal::CaptureStderr();
    // ALSA's library reports errors on stderr by default, which would spoil the screen of a
    // terminal program, so stderr is captured from before the open.
    bool opened = tone.open("zu_no_such_pcm");
    // The calls go on after the failed open because a caller may use the tone without checking;
    // each must do nothing.
    tone.start(400);
    tone.queue(20);
    int again = tone.feed();
    // This also ends the capture, so it comes before the checks, whose own messages should not be
    // swallowed.
    std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(opened);
    EXPECT_FALSE(tone.sounding());
    EXPECT_EQ(again, -1);
    EXPECT_EQ(printed, "");
}

}  // namespace
}  // namespace zu::terminal
