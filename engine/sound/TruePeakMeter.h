#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace quenbrook {

// The true peak of stereo audio (ITU-R BS.1770 Annex 2): the largest magnitude of the signal oversampled
// four times, which is what a D/A converter or a decoder's output can reach between the samples.
class TruePeakMeter
{
  public:
    TruePeakMeter();

    void Add(const float* interleaved, std::int64_t frames);
    void Add(const std::int16_t* interleaved, std::int64_t frames);
    // 1.0 = full scale; never below the largest sample.
    double Peak() const { return peak_; }

  private:
    static constexpr int Phases = 4;
    static constexpr int Taps = 32; // per phase
    static constexpr std::int64_t BlockFrames = 256;
    void AddBlock(const float* interleaved, std::int64_t frames);

    std::array<std::array<float, Taps>, Phases> phase_{};
    float bound_ = 1; // the largest sum of one phase's absolute coefficients: |output| <= bound_ * |input|
    static constexpr std::size_t Lanes = 8; // frames summed side by side
    // Left and right: the last Taps - 1 samples, then the block being measured (padded to whole lanes).
    std::array<std::vector<float>, 2> channels_;
    std::vector<float> converted_;
    double peak_ = 0;
};

} // namespace quenbrook
