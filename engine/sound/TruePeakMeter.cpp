#include "TruePeakMeter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quenbrook {
namespace {

double Sinc(double x)
{
    return x == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

} // namespace

// A 128-tap interpolator: a sinc cut at the original Nyquist frequency under a Kaiser window (beta 5), each
// phase scaled to unity gain at 0 Hz. It interpolates within 0.04 dB of the continuous signal for every
// frequency up to 0.9 of Nyquist (19.8 kHz); the 48-tap Hann-windowed one of the standard's length fell
// away above 16 kHz (-0.2 dB at 18.4 kHz, where lame's better settings still carry music).
// tests/test_true_peak_meter.cpp holds the bound and its reasons.
TruePeakMeter::TruePeakMeter()
    : channels_{std::vector<float>(Taps - 1, 0.0f), std::vector<float>(Taps - 1, 0.0f)}
{
    constexpr int length = Phases * Taps;
    constexpr double beta = 5.0;
    for (int phase = 0; phase < Phases; ++phase) {
        double sum = 0;
        std::array<double, Taps> taps{};
        for (int k = 0; k < Taps; ++k) {
            const int n = phase + Phases * k;
            const double centred = n - (length - 1) / 2.0;
            const double r = centred / (length / 2.0); // -1 < r < 1 across the filter
            const double kaiser =
                std::cyl_bessel_i(0.0, beta * std::sqrt(1 - r * r)) / std::cyl_bessel_i(0.0, beta);
            taps[k] = Sinc(centred / Phases) * kaiser;
            sum += taps[k];
        }
        float absolute = 0;
        for (int k = 0; k < Taps; ++k) {
            phase_[phase][k] = static_cast<float>(taps[k] / sum);
            absolute += std::fabs(phase_[phase][k]);
        }
        bound_ = std::max(bound_, absolute);
    }
}

void TruePeakMeter::Add(const float* interleaved, std::int64_t frames)
{
    for (std::int64_t done = 0; done < frames; done += BlockFrames)
        AddBlock(interleaved + 2 * done, std::min(BlockFrames, frames - done));
}

void TruePeakMeter::Add(const std::int16_t* interleaved, std::int64_t frames)
{
    converted_.resize(static_cast<std::size_t>(2 * std::min(frames, BlockFrames)));
    for (std::int64_t done = 0; done < frames; done += BlockFrames) {
        const std::int64_t count = std::min(BlockFrames, frames - done);
        for (std::int64_t i = 0; i < 2 * count; ++i)
            converted_[static_cast<std::size_t>(i)] = interleaved[2 * done + i] * (1.0f / 32768.0f);
        AddBlock(converted_.data(), count);
    }
}

// Oversampling costs 256 multiplications a frame; a block whose every interpolated value provably
// stays below the peak found so far (its largest input times the filter's gain bound) is skipped, and in
// music that is nearly every block once the loudest passage has gone by. The sums run over the frames of a
// channel in fixed steps of whole lanes, which compilers turn into vector code without reordering any sum.
void TruePeakMeter::AddBlock(const float* interleaved, std::int64_t frames)
{
    constexpr std::size_t history = Taps - 1;
    const auto count = static_cast<std::size_t>(frames);
    const std::size_t padded = (count + Lanes - 1) / Lanes * Lanes;
    float largest = 0;
    for (std::size_t c = 0; c < 2; ++c) {
        std::vector<float>& samples = channels_[c];
        samples.resize(history + padded, 0.0f);
        for (std::size_t i = 0; i < count; ++i)
            samples[history + i] = interleaved[2 * i + c];
        std::fill(samples.begin() + static_cast<std::ptrdiff_t>(history + count), samples.end(), 0.0f);
        for (std::size_t i = 0; i < history + count; ++i)
            largest = std::max(largest, std::fabs(samples[i]));
    }
    if (largest * bound_ > peak_) {
        float found = 0;
        for (std::size_t i = 0; i < 2 * count; ++i)
            found = std::max(found, std::fabs(interleaved[i]));
        for (const std::vector<float>& samples : channels_) {
            for (const auto& taps : phase_) {
                for (std::size_t i = 0; i < count; i += Lanes) {
                    // Frames i to i + Lanes - 1 side by side; from[lane] is k frames before frame i + lane.
                    std::array<float, Lanes> sums{};
                    for (std::size_t k = 0; k < history + 1; ++k) {
                        const float* from = samples.data() + history + i - k;
                        for (std::size_t lane = 0; lane < Lanes; ++lane)
                            sums[lane] += taps[k] * from[lane];
                    }
                    for (std::size_t lane = 0; lane < std::min(Lanes, count - i); ++lane)
                        found = std::max(found, std::fabs(sums[lane]));
                }
            }
        }
        peak_ = std::max<double>(peak_, found);
    }
    for (std::vector<float>& samples : channels_) {
        std::copy(samples.begin() + static_cast<std::ptrdiff_t>(count),
                  samples.begin() + static_cast<std::ptrdiff_t>(count + history), samples.begin());
        samples.resize(history);
    }
}

} // namespace quenbrook
