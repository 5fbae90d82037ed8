// Our loudness meter against libebur128, the reference, on signals that reach every part of the measurement:
// the filters across the spectrum, both gates, partial blocks and a real rendered song.

#include "AudioEngine.h"
#include "ConvertFile.h"
#include "LoudnessMeter.h"

#include <ebur128.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using namespace quenbrook;

namespace {

// One test input: the label shown by SCOPED_TRACE, the format both meters are opened with, and the
// samples fed to them.
struct Signal
{
    std::string name;
    int sampleRate = 44100;
    int channels = 2;
    std::vector<std::int16_t> samples; // interleaved
};

// Rounds to the nearest integer and saturates at the 16-bit range, so a 0 dBFS sine or a noise
// tail beyond full scale clips instead of wrapping in the cast.
std::int16_t Clamped(double value)
{
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -32768.0, 32767.0)));
}

// A sine of `hz` at `dbfs` in every channel, the right one a quarter turn behind.
std::vector<std::int16_t> Sine(double hz, double dbfs, double seconds, int rate = 44100, int channels = 2)
{
    // The frame count is truncated. For example 2.55 s at 44100 Hz is 112455 frames and 0.39 s is
    // 17199.
    const auto frames = static_cast<std::size_t>(seconds * rate);
    // 0 dBFS maps to 32767 and -20 dBFS to 3276.7, before rounding in Clamped.
    const double amplitude = 32767.0 * std::pow(10.0, dbfs / 20.0);
    std::vector<std::int16_t> out;
    // Each channel index adds one more 1.5708-radian phase offset, and a mono signal gets only
    // channel 0's.
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            out.push_back(Clamped(amplitude * std::sin(2 * std::numbers::pi * hz * i / rate + c * 1.5708)));
    return out;
}

std::vector<std::int16_t> Noise(double dbfs, double seconds)
{
    // A fixed seed gives the same noise on every run, so any difference between the meters can be
    // reproduced.
    std::mt19937 random(7);
    // The standard deviation is the dBFS level applied to full scale; the rare samples beyond
    // ±32767 are clipped by Clamped.
    std::normal_distribution<double> gauss(0.0, 32767.0 * std::pow(10.0, dbfs / 20.0));
    // Always stereo at 44100 Hz, matching the Signal defaults of the rows that use it; each
    // interleaved sample is drawn independently.
    std::vector<std::int16_t> out(static_cast<std::size_t>(2 * seconds * 44100));
    for (auto& sample : out)
        sample = Clamped(gauss(random));
    return out;
}

// Parts are joined in order with no gap; they must share a channel count, since the samples are
// interleaved.
std::vector<std::int16_t> Joined(std::initializer_list<std::vector<std::int16_t>> parts)
{
    std::vector<std::int16_t> out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The example song as the engine renders it for lame: limiter, dither and all.
std::vector<std::int16_t> RenderedSong()
{
    // Starts an engine on the small sound font, opens demo.mid as a stream and pulls its rendered
    // 16-bit samples one block at a time until the stream stops or returns no data.
    AudioEngine engine;
    AudioEngineSettings settings;
    settings.soundFontPath = QUENBROOK_SMALL_SOUNDFONT;
    engine.Start(settings);
    const StreamHandle stream = engine.StreamCreateFile(QUENBROOK_EXAMPLES "/demo.mid");
    std::vector<std::int16_t> out;
    // ConversionBlockSize is a byte count, so half as many 16-bit samples fit in it.
    std::vector<std::int16_t> block(ConversionBlockSize / 2);
    while (engine.ChannelIsActive(stream)) {
        const auto bytes = engine.ChannelGetData(stream, block.data(), ConversionBlockSize);
        if (bytes <= 0)
            break;
        // The returned byte count is halved into samples, so a short final block copies only what
        // was written.
        out.insert(out.end(), block.begin(), block.begin() + bytes / 2);
    }
    // The stream is freed before the engine goes out of scope.
    engine.StreamFree(stream);
    return out;
}

std::vector<Signal> Signals()
{
    // A full-scale sine peaks at 32767; writing -32768 into one sample makes that sample alone set
    // the peak, so both meters must scale the most negative value alike.
    std::vector<std::int16_t> fullScale = Sine(997, 0, 2);
    fullScale[101] = -32768; // the one sample whose magnitude exceeds 32767
    // The 2.55 s and 0.39 s lengths are not whole numbers of 400 ms gating blocks. The rows that
    // are silent, entirely below the absolute gate, shorter than one block or empty have no
    // integrated loudness, so both meters must report nothing for them.
    return {
        {"sine 997 Hz, -20 dBFS", 44100, 2, Sine(997, -20, 3)},
        {"sine 997 Hz at full scale, with -32768", 44100, 2, fullScale},
        {"sine 30 Hz, -6 dBFS (the high-pass's slope)", 44100, 2, Sine(30, -6, 3)},
        {"sine 100 Hz, -12 dBFS", 44100, 2, Sine(100, -12, 2.55)},
        {"sine 8 kHz, -30 dBFS (the shelf)", 44100, 2, Sine(8000, -30, 3)},
        {"sine 1 kHz, -23 dBFS, mono", 44100, 1, Sine(1000, -23, 3, 44100, 1)},
        {"sine 5 kHz, -18 dBFS at 48 kHz", 48000, 2, Sine(5000, -18, 3, 48000)},
        {"sine 2 kHz, -10 dBFS at 22050 Hz", 22050, 2, Sine(2000, -10, 3, 22050)},
        {"noise, -15 dBFS", 44100, 2, Noise(-15, 4)},
        {"silence, then music", 44100, 2,
         Joined({std::vector<std::int16_t>(2 * 44100 * 5), Sine(440, -14, 2), Noise(-30, 1)})},
        {"quiet verse, loud chorus (relative gate)", 44100, 2,
         Joined({Sine(300, -40, 6), Sine(300, -12, 3), Sine(300, -40, 6), Noise(-9, 2)})},
        {"mostly below the absolute gate", 44100, 2, Joined({Sine(1000, -80, 8), Sine(1000, -35, 0.7)})},
        {"entirely below the absolute gate", 44100, 2, Sine(1000, -75, 3)},
        {"shorter than one block", 44100, 2, Sine(1000, -10, 0.39)},
        {"nothing", 44100, 2, {}},
        {"the example song, rendered", 44100, 2, RenderedSong()},
    };
}

// Runs libebur128 in integrated-loudness and sample-peak mode over all frames in one call, then
// takes the largest per-channel sample peak.
std::optional<TrackLoudness> Reference(const Signal& signal)
{
    ebur128_state* meter =
        ebur128_init(static_cast<unsigned>(signal.channels), static_cast<unsigned long>(signal.sampleRate),
                     EBUR128_MODE_I | EBUR128_MODE_SAMPLE_PEAK);
    // An empty signal adds zero frames.
    ebur128_add_frames_short(meter, signal.samples.data(), signal.samples.size() / signal.channels);
    TrackLoudness loudness;
    // When no block passes the gates, libebur128 reports a non-finite loudness; the isfinite check
    // below turns that into an empty result.
    ebur128_loudness_global(meter, &loudness.integratedLufs);
    for (int c = 0; c < signal.channels; ++c) {
        double peak = 0;
        ebur128_sample_peak(meter, static_cast<unsigned>(c), &peak);
        loudness.samplePeak = std::max(loudness.samplePeak, peak);
    }
    // The state is destroyed before either return.
    ebur128_destroy(&meter);
    if (!std::isfinite(loudness.integratedLufs))
        return std::nullopt;
    return loudness;
}

// Fed in uneven pieces, as a conversion's blocks come, so that sub-blocks straddle the pieces.
std::optional<TrackLoudness> Ours(const Signal& signal)
{
    LoudnessMeter meter(signal.sampleRate, signal.channels);
    const std::size_t frames = signal.samples.size() / signal.channels;
    // Piece sizes in frames, cycled: a single frame, 4410 (100 ms at 44100 Hz) and odd sizes, so
    // blocks end mid-piece. The first five Add calls end at frames 5000, 5001, 9411, 9744 and
    // 22089.
    const std::size_t pieces[] = {5000, 1, 4410, 333, 12345};
    std::size_t at = 0;
    for (std::size_t n = 0; at < frames; ++n) {
        // The last piece is cut to the frames left; an empty signal never calls Add, and Result is
        // asked straight away.
        const std::size_t piece = std::min(pieces[n % std::size(pieces)], frames - at);
        // Offsets are in frames, so the pointer advances by frames times channels over the
        // interleaved samples.
        meter.Add(signal.samples.data() + at * signal.channels, static_cast<std::int64_t>(piece));
        at += piece;
    }
    return meter.Result();
}

TEST(LoudnessMeterTest, AgreesWithLibebur128)
{
    for (const Signal& signal : Signals()) {
        SCOPED_TRACE(signal.name);
        const auto expected = Reference(signal);
        const auto measured = Ours(signal);
        // Both meters must agree on whether there is a result at all before the values are
        // compared.
        ASSERT_EQ(measured.has_value(), expected.has_value());
        if (!expected)
            continue;
        // Integrated loudness may differ by up to 0.01 LU.
        EXPECT_NEAR(measured->integratedLufs, expected->integratedLufs, 0.01);
        // The sample peak must match exactly, not within a tolerance.
        EXPECT_EQ(measured->samplePeak, expected->samplePeak);
    }
}

// Six channels, zero channels, a zero rate and a 3000 Hz rate must each be refused in the
// constructor.
TEST(LoudnessMeterTest, RefusesLayoutsItCannotMeasure)
{
    EXPECT_THROW(LoudnessMeter(44100, 6), std::invalid_argument);
    EXPECT_THROW(LoudnessMeter(44100, 0), std::invalid_argument);
    EXPECT_THROW(LoudnessMeter(0, 2), std::invalid_argument);
    EXPECT_THROW(LoudnessMeter(3000, 2), std::invalid_argument);
}

} // namespace
