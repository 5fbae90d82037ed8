#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace quenbrook {

struct TrackLoudness
{
    double integratedLufs = 0; // EBU R128 integrated loudness
    double samplePeak = 0;     // the largest sample, 1.0 = full scale

    // ReplayGain 2.0 plays every song at -18 LUFS.
    double ReplayGainDb() const { return -18.0 - integratedLufs; }
};

// The integrated loudness (LUFS) of gating blocks, after the relative gate; none when nothing passes.
std::optional<double> GatedLoudness(const std::vector<double>& blockEnergies);

// Measures a song's integrated loudness (EBU R128) and sample peak as its frames go by, so that no second
// pass over the audio is needed. It runs in the rendering thread at about 5 ns a frame, under 1 % of a
// conversion (see docs/benchmarks.md), where libebur128 took four times as long and a thread of its own.
// Its figures agree with libebur128's, which the tests hold it to.
class LoudnessMeter
{
  public:
    // Mono or stereo; throws std::invalid_argument for other layouts or a sample rate below 8000 Hz.
    LoudnessMeter(int sampleRate, int channels);

    void Add(const std::int16_t* interleaved, std::int64_t frames);
    // Float frames, 1.0 = full scale; a render before its limiter may go beyond.
    void Add(const float* interleaved, std::int64_t frames);
    // Nothing for a song shorter than one 400 ms block or one that stays below the gates: it has no
    // loudness to correct.
    std::optional<TrackLoudness> Result() const;
    // The 400 ms blocks above the absolute gate, as mean squares: several songs' blocks together give
    // their album's loudness (GatedLoudness).
    const std::vector<double>& BlockEnergies() const { return blockEnergies_; }
    // What has been measured, as if the audio had been `gainDb` louder: for audio whose level is changed
    // afterwards by a constant gain (an MP3's level step) without being measured again.
    void Scale(double gainDb);

  private:
    // One second-order section, transposed direct form II, with a state per channel.
    struct Biquad
    {
        double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    };
    struct ChannelState
    {
        double shelf1 = 0, shelf2 = 0, highPass1 = 0, highPass2 = 0;
    };
    template <typename Sample> void AddFrames(const Sample* interleaved, std::int64_t frames);
    template <int Channels, typename Sample> void Filter(const Sample* interleaved, std::int64_t frames);
    void CloseSubBlock();

    const int channels_;
    const std::int64_t subBlockFrames_; // 100 ms
    Biquad shelf_;                      // the head's high-frequency boost
    Biquad highPass_;                   // the revised low-frequency B-weighting
    std::array<ChannelState, 2> state_{};
    double subBlockSum_ = 0; // weighted mean squares of the sub-block being filled, summed over channels
    std::int64_t subBlockFill_ = 0;
    std::array<double, 3> previousSubBlocks_{}; // the last three closed ones, oldest first
    std::int64_t closedSubBlocks_ = 0;
    std::vector<double> blockEnergies_; // every 400 ms block above the absolute gate
    double peak_ = 0;                   // largest magnitude of a sample, 1.0 = full scale
};

} // namespace quenbrook
