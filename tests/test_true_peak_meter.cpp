// The true-peak meter on signals whose answer is known: sines across the band with their peaks between the
// samples, an impulse, and libebur128 (the reference of our loudness tests) on a broadband chord.
//
// What 4x oversampling can read. BS.1770's meter looks at the signal only at the samples and at four
// points between each two (its 48-tap example filter, like ours, is symmetric and of even length, so the
// points lie at 1/8, 3/8, 5/8 and 7/8 of a sample); a peak that falls between those points is under-read by
// the method itself, by up to 0.69 dB for a sine near the Nyquist frequency and 0.17 dB for one at fs/4.
// That is the standard's allowance and no filter removes it. What the filter adds on top of it, we bound:
// the interpolated values must be those of the continuous signal within 0.05 dB for every sine up to 0.9
// of the Nyquist frequency (19.8 kHz). The band is what reaches the meter: the synthesizer renders up to
// Nyquist, and lame keeps up to about 19.5 kHz at its best settings (-V0, 320 kbit/s), whose decoded MP3 is
// measured too. 0.05 dB is a tenth of the method's own error at that frequency and half the 0.1 dB by
// which a song is held under the -1 dBTP ceiling, so the ceiling holds on what the meter reads.

#include "TruePeakMeter.h"

#include <ebur128.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

using quenbrook::TruePeakMeter;

namespace {

constexpr double Rate = 44100;
constexpr double FilterBoundDb = 0.05;

double Db(double ratio)
{
    return 20 * std::log10(ratio);
}

// A sine that fades in and out over 0.1 s, so that no edge adds a peak of its own (a sine switched on at
// once overshoots between its first samples).
struct Sine
{
    double hz;
    double phase; // radians at the first sample
    double amplitude;
    std::int64_t frames = 44100;

    double Envelope(double t) const
    {
        constexpr double ramp = 4410;
        const double edge = std::min(t, static_cast<double>(frames - 1) - t);
        return edge >= ramp ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * std::max(edge, 0.0) / ramp);
    }
    // The continuous signal at `t` samples.
    double At(double t) const
    {
        return amplitude * Envelope(t) * std::cos(2 * std::numbers::pi * hz / Rate * t + phase);
    }
    std::vector<float> Samples() const
    {
        std::vector<float> out;
        for (std::int64_t n = 0; n < frames; ++n)
            out.insert(out.end(), 2, static_cast<float>(At(static_cast<double>(n))));
        return out;
    }
    // The most that exact 4x interpolation can show: the largest magnitude at the samples and at the points
    // the method looks at between them.
    double FourTimesPeak() const
    {
        double peak = 0;
        for (std::int64_t n = 0; n < frames; ++n)
            for (const double offset : {0.0, 0.125, 0.375, 0.625, 0.875})
                peak = std::max(peak, std::fabs(At(static_cast<double>(n) + offset)));
        return peak;
    }
    double SamplePeak() const
    {
        double peak = 0;
        for (std::int64_t n = 0; n < frames; ++n)
            peak = std::max(peak, std::fabs(At(static_cast<double>(n))));
        return peak;
    }
};

double Measured(const std::vector<float>& interleaved)
{
    TruePeakMeter meter;
    meter.Add(interleaved.data(), static_cast<std::int64_t>(interleaved.size() / 2));
    return meter.Peak();
}

struct SineRow
{
    const char* name;
    Sine sine;
};

void PrintTo(const SineRow& row, std::ostream* os)
{
    *os << row.name;
}

class TruePeakSines : public testing::TestWithParam<SineRow>
{
};

TEST_P(TruePeakSines, ReadsWhatFourTimesOversamplingCanSee)
{
    const Sine& sine = GetParam().sine;
    const double reading = Measured(sine.Samples());
    const double expected = sine.FourTimesPeak();
    EXPECT_NEAR(Db(reading / expected), 0.0, FilterBoundDb)
        << "read " << Db(reading / sine.amplitude) << " dB of the true peak, sample peak "
        << Db(sine.SamplePeak() / sine.amplitude) << " dB, 4x points " << Db(expected / sine.amplitude)
        << " dB";
    // Never above the signal itself by more than the filter's bound: the ceiling must not cost level.
    EXPECT_LE(Db(reading / sine.amplitude), FilterBoundDb);
}

// Frequencies that divide the sample rate evenly, so that the peaks keep their place between the samples
// for the whole second instead of drifting onto one: phase pi/q puts them halfway between two samples.
constexpr double Pi = std::numbers::pi;
INSTANTIATE_TEST_SUITE_P(
    TruePeakMeter, TruePeakSines,
    testing::Values(
        // The classic case: sample peak 0.707 (-3 dB) of the true peak, 4x points 0.98 (-0.17 dB).
        SineRow{"QuarterRatePhase45", {Rate / 4, Pi / 4, 0.5}},
        // A peak right on a point between the samples: read whole.
        SineRow{"QuarterRatePeakOnAnInterpolatedPoint", {Rate / 4, -3 * Pi / 16, 0.9}},
        SineRow{"EighthRate", {Rate / 8, Pi / 8, 0.5}},
        SineRow{"ThreeEighthsRate", {Rate * 3 / 8, Pi / 8, 0.5}},
        SineRow{"FiveTwelfthsRate", {Rate * 5 / 12, Pi / 12, 0.5}},
        SineRow{"SevenSixteenthsRate", {Rate * 7 / 16, Pi / 16, 0.5}},
        SineRow{"NineTenthsOfNyquist", {Rate * 9 / 20, Pi / 20, 0.5}},
        SineRow{"FullScale", {Rate * 3 / 8, Pi / 8, 1.0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A lone sample: the band-limited signal through it peaks at the sample itself, and its ringing stays below.
TEST(TruePeakMeter, ImpulseReadsItsOwnHeight)
{
    for (const float height : {0.5f, -0.8f}) {
        std::vector<float> samples(2 * 2000, 0.0f);
        samples[2 * 1000 + 1] = height;
        EXPECT_NEAR(Measured(samples), std::fabs(height), 1e-6) << height;
    }
}

// The meter measures in blocks and keeps the frames before each: a peak read across a block's edge, or
// from a stream handed over a few frames at a time, reads the same; and 16-bit samples read as their value.
TEST(TruePeakMeter, TheSameWhateverTheBlocksAndTheSampleFormat)
{
    const std::vector<float> samples = Sine{Rate * 5 / 12, Pi / 12, 0.5, 3000}.Samples();
    const double whole = Measured(samples);
    TruePeakMeter piecewise;
    for (std::size_t done = 0, step = 1; done < samples.size() / 2; done += step, step = step % 300 + 7)
        piecewise.Add(samples.data() + 2 * done,
                      static_cast<std::int64_t>(std::min(step, samples.size() / 2 - done)));
    EXPECT_DOUBLE_EQ(piecewise.Peak(), whole);

    std::vector<std::int16_t> pcm;
    std::vector<float> asRead;
    for (const float sample : samples) {
        pcm.push_back(static_cast<std::int16_t>(std::lround(sample * 32767)));
        asRead.push_back(pcm.back() / 32768.0f);
    }
    TruePeakMeter fromPcm;
    fromPcm.Add(pcm.data(), static_cast<std::int64_t>(pcm.size() / 2));
    EXPECT_DOUBLE_EQ(fromPcm.Peak(), Measured(asRead));
}

// A chord of incommensurate partials up to 15 kHz, peaks falling anywhere between the samples, one
// channel louder: libebur128's true peak (its own 4x interpolator) agrees within the filter bounds of both.
TEST(TruePeakMeter, AgreesWithLibebur128OnABroadbandChord)
{
    constexpr std::int64_t frames = 5 * 44100;
    std::vector<float> samples;
    for (std::int64_t n = 0; n < frames; ++n) {
        double left = 0;
        for (const double hz : {220.0, 1234.5, 3141.6, 7777.7, 15000.3})
            left += 0.12 * std::sin(2 * Pi * hz / Rate * static_cast<double>(n) + hz);
        samples.push_back(static_cast<float>(0.5 * left));
        samples.push_back(static_cast<float>(left));
    }
    ebur128_state* reference = ebur128_init(2, 44100, EBUR128_MODE_TRUE_PEAK);
    ASSERT_NE(reference, nullptr);
    ebur128_add_frames_float(reference, samples.data(), static_cast<std::size_t>(frames));
    double left = 0;
    double right = 0;
    ebur128_true_peak(reference, 0, &left);
    ebur128_true_peak(reference, 1, &right);
    ebur128_destroy(&reference);
    EXPECT_NEAR(Db(Measured(samples) / std::max(left, right)), 0.0, 2 * FilterBoundDb);
}

} // namespace
