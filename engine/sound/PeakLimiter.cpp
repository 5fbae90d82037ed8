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

namespace {

inline std::size_t Next(std::size_t index, std::size_t size)
{
    return index + 1 == size ? 0 : index + 1;
}

float BlockPeak(const float* interleaved, std::size_t frames)
{
    float peak = 0.0f;
    for (std::size_t i = 0; i < 2 * frames; ++i)
        peak = std::max(peak, std::fabs(interleaved[i]));
    return peak;
}

} // namespace

void PeakLimiter::Process(float* interleaved, std::size_t frames, float* gains)
{
    const std::size_t window = lookAhead_;
    const std::size_t delayFrames = lookAhead_ - 1;

    // Most blocks of most songs need no limiting at all: then only the delay applies.
    if (reduction_ == 0.0f && heldSum_ == static_cast<double>(window) &&
        BlockPeak(interleaved, frames) <= ceiling_) {
        for (std::size_t i = 0; i < frames; ++i) {
            std::swap(interleaved[2 * i], delay_[2 * delayPos_]);
            std::swap(interleaved[2 * i + 1], delay_[2 * delayPos_ + 1]);
            delayPos_ = Next(delayPos_, delayFrames);
        }
        if (gains != nullptr)
            std::fill(gains, gains + frames, 1.0f);
        frame_ += frames;
        heldSlot_ = (heldSlot_ + frames) % window;
        minHead_ = 0;
        minSize_ = 1;
        minIndex_[0] = frame_ - 1;
        minGain_[0] = 1.0f;
        return;
    }

    for (std::size_t i = 0; i < frames; ++i, ++frame_) {
        float* sample = interleaved + 2 * i;
        const float peak = std::max(std::fabs(sample[0]), std::fabs(sample[1]));
        const float required = peak > ceiling_ ? ceiling_ / peak : 1.0f;
        limited_ = limited_ || required < 1.0f;

        // Instant attack, slow release: never above what this frame requires. The release works on the
        // reduction (1 - gain), which float can shrink all the way; 1 - gain itself would stall near 1.
        // The last thousandth of a decibel of a decaying reduction is not worth seconds of creeping back:
        // be transparent again. What this frame itself requires is never rounded away.
        float decayed = reduction_ * releaseCoefficient_;
        if (decayed < 1.0e-4f)
            decayed = 0.0f;
        reduction_ = std::max(1.0f - required, decayed);
        const float released = 1.0f - reduction_;

        // Hold: the minimum over the last `window` frames (a monotonic queue in a ring). Dropping the
        // expired front first keeps at most window - 1 entries before the push.
        if (minSize_ > 0 && minIndex_[minHead_] + window <= frame_) {
            minHead_ = Next(minHead_, window);
            --minSize_;
        }
        std::size_t tail = minHead_ + minSize_;
        if (tail >= window)
            tail -= window;
        while (minSize_ > 0) {
            const std::size_t back = tail == 0 ? window - 1 : tail - 1;
            if (minGain_[back] < released)
                break;
            tail = back;
            --minSize_;
        }
        minIndex_[tail] = frame_;
        minGain_[tail] = released;
        ++minSize_;
        const float hold = minGain_[minHead_];

        // Smooth: average of the held gains over the same window. All of them are at or below the gain the
        // frame leaving the delay line needs. The sum of floats is exact in double, so it returns to the
        // window's length exactly once the held gains are back at 1.
        heldSum_ += static_cast<double>(hold) - static_cast<double>(held_[heldSlot_]);
        held_[heldSlot_] = hold;
        heldSlot_ = Next(heldSlot_, window);
        const float gain = std::min(1.0f, static_cast<float>(heldSum_ / static_cast<double>(window)));
        if (gains != nullptr)
            gains[i] = gain;

        // Delay the audio by window - 1 frames and apply the gain.
        float* delayed = delay_.data() + 2 * delayPos_;
        const float left = delayed[0];
        const float right = delayed[1];
        delayed[0] = sample[0];
        delayed[1] = sample[1];
        delayPos_ = Next(delayPos_, delayFrames);
        // Rounding in the average can leave a hair above the ceiling; never let it through. Below the
        // ceiling the clamp changes nothing, so quiet audio still passes bit for bit.
        sample[0] = std::clamp(left * gain, -ceiling_, ceiling_);
        sample[1] = std::clamp(right * gain, -ceiling_, ceiling_);
    }
}

} // namespace quenbrook
