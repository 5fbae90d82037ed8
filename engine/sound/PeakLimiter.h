#pragma once

#include <cstddef>
#include <vector>

namespace quenbrook {

// A look-ahead peak limiter for interleaved stereo float audio. The gain needed by each frame is held for
// the look-ahead time and smoothed over it, so the gain has fully come down by the time a peak leaves the
// delay line: no peak passes the ceiling. It recovers with a slow exponential release to avoid pumping.
// Below the ceiling the gain is exactly 1.0 and the audio passes bit for bit (delayed by Latency()).
class PeakLimiter
{
  public:
    PeakLimiter(int sampleRate, float ceiling, double lookAheadMs = 5.0, double releaseMs = 150.0);

    // Frames between a frame going in and the same frame coming out.
    std::size_t Latency() const { return lookAhead_ - 1; }
    // Processes `frames` stereo frames in place. With `gains`, also the gain each frame leaving was given
    // (before the clamp at the ceiling), so that parts of the same audio can follow it.
    void Process(float* interleaved, std::size_t frames, float* gains = nullptr);
    float Ceiling() const { return ceiling_; }
    // True once any frame has needed less than unity gain: the audio has not passed untouched.
    bool HasLimited() const { return limited_; }

  private:
    float ceiling_;
    std::size_t lookAhead_;
    float releaseCoefficient_;
    float reduction_ = 0.0f; // 1 - the gain after instant attack and slow release
    bool limited_ = false;

    // Sliding minimum over the last lookAhead_ gains (monotonic queue of frame index and gain).
    std::vector<std::size_t> minIndex_;
    std::vector<float> minGain_;
    std::size_t minHead_ = 0;
    std::size_t minSize_ = 0;

    // Moving average of the held gains, in double so the running sum does not drift.
    std::vector<float> held_;
    double heldSum_;
    std::size_t heldSlot_ = 0;
    std::size_t frame_ = 0;

    std::vector<float> delay_; // lookAhead_ - 1 stereo frames
    std::size_t delayPos_ = 0;
};

} // namespace quenbrook
