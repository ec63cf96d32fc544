// The tone samples: pitch, length, loudness, ramps, and that a tone made in pieces is the same tone.
#include "console/tone_wave.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/tone_measure.h"

namespace zu {
namespace {

// Makes tones with fillTone and measures the samples for pitch, peak, ramps and length. The shape
// holds what is the same for the whole tone, while the index of the first sample and the total
// length go with each call, so a buffer may hold any stretch of the tone. The parameterised tests
// run over a table of ordinary tones; the others take the edges, such as frequencies the rate
// cannot carry, samples past the end and tones too short for their ramps.
struct ToneCase {
    const char* name;
    int hz;
    int rate;
    int ms;
};

void PrintTo(const ToneCase& c, std::ostream* out) { *out << c.name; }


// toneSamples sizes the buffer, and passing that same size as the total puts both ramps inside it.
std::vector<std::int16_t> wholeTone(const ToneShape& shape, int ms) {
    std::vector<std::int16_t> samples(std::size_t(toneSamples(ms, shape.rate)));
    fillTone(samples, shape, 0, long(samples.size()));
    return samples;
}

class ToneWaveTest : public ::testing::TestWithParam<ToneCase> {
protected:
    ToneShape shape() const {
        const ToneCase& c = GetParam();
        // The ramp lasts 1.5 ms: 72 samples at 48000, 66 at 44100 and 12 at 8000, rounded down.
        return ToneShape{c.hz, c.rate, 8192, long(c.rate) * 3 / 2000};
    }
};

TEST_P(ToneWaveTest, PitchIsWithinTwoPercent) {
    const ToneCase& c = GetParam();
    std::vector<std::int16_t> samples = wholeTone(shape(), c.ms);
    EXPECT_NEAR(tonemeasure::frequency(samples, c.rate), c.hz, 0.02 * c.hz);
}

TEST_P(ToneWaveTest, LengthIsWithinOneMillisecond) {
    const ToneCase& c = GetParam();
    double ms = 1000.0 * double(toneSamples(c.ms, c.rate)) / c.rate;
    EXPECT_NEAR(ms, c.ms, 1.0);
}

TEST_P(ToneWaveTest, ReachesButNeverPassesTheAmplitude) {
    const ToneCase& c = GetParam();
    std::vector<std::int16_t> samples = wholeTone(shape(), c.ms);
    int highest = tonemeasure::peak(samples);
    EXPECT_LE(highest, 8192);
    // The samples need not fall on the crest of the wave, so a peak of 7782 or more is enough.
    EXPECT_GE(highest, 8192 * 95 / 100);
}

TEST_P(ToneWaveTest, RampsFromAndToSilence) {
    const ToneCase& c = GetParam();
    ToneShape s = shape();
    std::vector<std::int16_t> samples = wholeTone(s, c.ms);
    // The two ramps must not overlap, or the limits below would not describe them; this also keeps
    // the indexes from both ends in range.
    ASSERT_GT(samples.size(), std::size_t(2 * s.fadeSamples));
    EXPECT_EQ(samples.front(), 0);
    EXPECT_EQ(samples.back(), 0);
    // Within the ramps no sample rises faster than the ramp allows.
    for (long i = 0; i < s.fadeSamples; ++i) {
        // The limit grows in a straight line: with 72 ramp samples, sample 36 may reach 8192 * 36
        // / 72 + 1 = 4097. The 1 leaves room for rounding, and the same limit is applied from the
        // end backwards.
        long limit = s.amplitude * i / s.fadeSamples + 1;
        EXPECT_LE(std::abs(int(samples[std::size_t(i)])), limit) << "sample " << i;
        EXPECT_LE(std::abs(int(samples[samples.size() - 1 - std::size_t(i)])), limit) << "sample from end " << i;
    }
}

TEST_P(ToneWaveTest, PiecesMakeTheSameToneAsOneGo) {
    const ToneCase& c = GetParam();
    ToneShape s = shape();
    std::vector<std::int16_t> whole = wholeTone(s, c.ms);
    std::vector<std::int16_t> pieced(whole.size());
    long total = long(whole.size());
    // A tone of 960 samples takes nine pieces of 100 and one of 60. The wave and the ramps have to
    // follow from the index in the whole tone; starting them afresh in each piece would break the
    // match with the tone made in one go.
    for (long first = 0; first < total; first += 100) {
        std::size_t count = std::size_t(std::min(100L, total - first));
        fillTone(std::span(pieced).subspan(std::size_t(first), count), s, first, total);
    }
    EXPECT_EQ(pieced, whole);
}

INSTANTIATE_TEST_SUITE_P(Tones, ToneWaveTest,
                         ::testing::Values(ToneCase{"Letter400HzFor20ms", 400, 48000, 20},
                                           ToneCase{"FirstKey500HzFor50ms", 500, 48000, 50},
                                           ToneCase{"Odd441HzAt44100For33ms", 441, 44100, 33},
                                           ToneCase{"High3000HzAt8000For50ms", 3000, 8000, 50},
                                           ToneCase{"LongTone997HzFor2s", 997, 48000, 2000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ToneWave, FrequencyOutsideWhatTheRateCarriesIsSilence) {
    for (int hz : {0, -400, 24000, 30000}) {
        // Filled with 1, so a call that left the buffer untouched would fail. Half the rate,
        // 24000, already counts as too high.
        std::vector<std::int16_t> samples(480, 1);
        fillTone(samples, ToneShape{hz, 48000, 8192, 72}, 0, 480);
        EXPECT_EQ(tonemeasure::peak(samples), 0) << hz << " Hz";
    }
}

TEST(ToneWave, SamplesPastTheEndAreSilence) {
    std::vector<std::int16_t> samples(200, 1);
    // The buffer starts at sample 900 of 960, so 60 samples belong to the tone and the other 140
    // must be overwritten with zero.
    fillTone(samples, ToneShape{400, 48000, 8192, 72}, 900, 960);
    EXPECT_EQ(tonemeasure::peak(std::span(samples).subspan(60)), 0);
}

TEST(ToneWave, ToneShorterThanTwoRampsStillStartsAndEndsSilent) {
    std::vector<std::int16_t> samples(100);
    // Two ramps of 72 would need 144 samples, so in these 100 they overlap.
    fillTone(samples, ToneShape{400, 48000, 8192, 72}, 0, 100);
    EXPECT_EQ(samples.front(), 0);
    EXPECT_EQ(samples.back(), 0);
    EXPECT_LE(tonemeasure::peak(samples), 8192);
}

TEST(ToneWave, SampleCountRoundsToTheNearestSample) {
    EXPECT_EQ(toneSamples(20, 48000), 960);
    EXPECT_EQ(toneSamples(50, 22050), 1103);  // 1102.5
    EXPECT_EQ(toneSamples(1, 44100), 44);     // 44.1
    EXPECT_EQ(toneSamples(0, 48000), 0);
    // A negative duration counts as none, so the result can always size a buffer, as wholeTone
    // does.
    EXPECT_EQ(toneSamples(-5, 48000), 0);
}

}  // namespace
}  // namespace zu
