#include "PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace quenbrook {

PeakLimiter::PeakLimiter(int sampleRate, float ceiling, double lookAheadMs, double releaseMs)
    : ceiling_(ceiling),
      lookAhead_(std::max<std::size_t>(2, static_cast<std::size_t>(sampleRate * lookAheadMs / 1000.0))),
      releaseCoefficient_(static_cast<float>(std::exp(-1.0 / (sampleRate * releaseMs / 1000.0)))),
      minIndex_(lookAhead_), minGain_(lookAhead_), held_(lookAhead_, 1.0f),
      heldSum_(static_cast<double>(lookAhead_)), delay_(2 * (lookAhead_ - 1), 0.0f)
{
}

void PeakLimiter::Process(float* interleaved, std::size_t frames)
{
    const std::size_t window = lookAhead_;
    for (std::size_t i = 0; i < frames; ++i, ++frame_) {
        float* sample = interleaved + 2 * i;
        const float peak = std::max(std::fabs(sample[0]), std::fabs(sample[1]));
        const float required = peak > ceiling_ ? ceiling_ / peak : 1.0f;

        // Instant attack, slow release: never above what this frame requires. The release works on the
        // reduction (1 - gain), which float can shrink all the way; 1 - gain itself would stall near 1.
        reduction_ = std::max(1.0f - required, reduction_ * releaseCoefficient_);
        // The last thousandth of a decibel is not worth seconds of creeping back: be transparent again.
        if (reduction_ < 1.0e-4f)
            reduction_ = 0.0f;
        const float released = 1.0f - reduction_;

        // Hold: the minimum over the last `window` frames.
        while (minSize_ > 0 && minGain_[(minHead_ + minSize_ - 1) % window] >= released)
            --minSize_;
        minIndex_[(minHead_ + minSize_) % window] = frame_;
        minGain_[(minHead_ + minSize_) % window] = released;
        ++minSize_;
        if (minIndex_[minHead_] + window <= frame_) {
            minHead_ = (minHead_ + 1) % window;
            --minSize_;
        }
        const float hold = minGain_[minHead_];

        // Smooth: average of the held gains over the same window. All of them are at or below the gain the
        // frame leaving the delay line needs.
        const std::size_t slot = frame_ % window;
        heldSum_ += static_cast<double>(hold) - static_cast<double>(held_[slot]);
        held_[slot] = hold;
        float gain = static_cast<float>(heldSum_ / static_cast<double>(window));
        if (gain >= 1.0f)
            gain = 1.0f;

        // Delay the audio by window - 1 frames and apply the gain.
        float* delayed = delay_.data() + 2 * delayPos_;
        const float left = delayed[0];
        const float right = delayed[1];
        delayed[0] = sample[0];
        delayed[1] = sample[1];
        delayPos_ = (delayPos_ + 1) % (lookAhead_ - 1);
        if (gain == 1.0f) {
            sample[0] = left;
            sample[1] = right;
        } else {
            // Rounding in the average can leave a hair above the ceiling; never let it through.
            sample[0] = std::clamp(left * gain, -ceiling_, ceiling_);
            sample[1] = std::clamp(right * gain, -ceiling_, ceiling_);
        }
    }
}

} // namespace quenbrook
