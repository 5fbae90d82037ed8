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

// A 48-tap interpolator (a Hann-windowed sinc cut at the original Nyquist frequency), the length of the
// standard's example filter; each phase is scaled to unity gain at 0 Hz.
TruePeakMeter::TruePeakMeter() : window_(2 * (Taps - 1), 0.0f)
{
    constexpr int length = Phases * Taps;
    for (int phase = 0; phase < Phases; ++phase) {
        double sum = 0;
        std::array<double, Taps> taps{};
        for (int k = 0; k < Taps; ++k) {
            const int n = phase + Phases * k;
            const double centred = n - (length - 1) / 2.0;
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * (n + 0.5) / length);
            taps[k] = Sinc(centred / Phases) * hann;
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

// Oversampling costs about 100 multiplications a frame; a block whose every interpolated value provably
// stays below the peak found so far (its largest input times the filter's gain bound) is skipped, and in
// music that is nearly every block once the loudest passage has gone by.
void TruePeakMeter::AddBlock(const float* interleaved, std::int64_t frames)
{
    constexpr std::size_t history = 2 * (Taps - 1);
    window_.resize(history);
    window_.insert(window_.end(), interleaved, interleaved + 2 * frames);
    float largest = 0;
    for (const float x : window_)
        largest = std::max(largest, std::fabs(x));
    if (largest * bound_ > peak_) {
        peak_ = std::max<double>(peak_, [&] {
            float sampleLargest = 0;
            for (std::int64_t i = 0; i < 2 * frames; ++i)
                sampleLargest = std::max(sampleLargest, std::fabs(interleaved[i]));
            return sampleLargest;
        }());
        float found = 0;
        for (std::int64_t frame = 0; frame < frames; ++frame) {
            // window_[2 * (frame + Taps - 1) + c] is this frame; the taps reach back Taps - 1 frames.
            const float* newest = window_.data() + 2 * (frame + Taps - 1);
            for (int phase = 0; phase < Phases; ++phase) {
                float left = 0, right = 0;
                for (int k = 0; k < Taps; ++k) {
                    left += phase_[phase][k] * newest[-2 * k];
                    right += phase_[phase][k] * newest[-2 * k + 1];
                }
                found = std::max({found, std::fabs(left), std::fabs(right)});
            }
        }
        peak_ = std::max<double>(peak_, found);
    }
    window_.erase(window_.begin(), window_.end() - static_cast<std::ptrdiff_t>(history));
}

} // namespace quenbrook
