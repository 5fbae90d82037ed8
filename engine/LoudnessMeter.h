#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace quenbrook {

struct TrackLoudness
{
    double integratedLufs = 0; // EBU R128 integrated loudness
    double samplePeak = 0;     // the largest sample, 1.0 = full scale

    // ReplayGain 2.0 plays every song at -18 LUFS.
    double ReplayGainDb() const { return -18.0 - integratedLufs; }
};

// Measures a song's loudness as its frames go by (libebur128), so that no second pass over the audio is
// needed.
class LoudnessMeter
{
  public:
    // Throws std::runtime_error when libebur128 cannot be set up.
    LoudnessMeter(int sampleRate, int channels);
    ~LoudnessMeter();
    LoudnessMeter(const LoudnessMeter&) = delete;
    LoudnessMeter& operator=(const LoudnessMeter&) = delete;

    void Add(const std::int16_t* interleaved, std::int64_t frames);
    // Nothing for a song that stays silent: it has no loudness to correct.
    std::optional<TrackLoudness> Result() const;

  private:
    struct State; // libebur128's, kept out of the header
    std::unique_ptr<State> state_;
    int channels_;
};

} // namespace quenbrook
