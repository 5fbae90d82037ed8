#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace quenbrook {

struct TrackLoudness
{
    double integratedLufs = 0; // EBU R128 integrated loudness
    double samplePeak = 0;     // the largest sample, 1.0 = full scale

    // ReplayGain 2.0 plays every song at -18 LUFS.
    double ReplayGainDb() const { return -18.0 - integratedLufs; }
};

// Measures a song's loudness as its frames go by (libebur128), so that no second pass over the audio is
// needed. The measuring runs on a thread of its own: it costs about a tenth of the rendering, and the
// rendering thread is what a conversion waits for, while the encoder's core has time to spare. The
// rendering thread only copies each block; it waits when the meter is more than a second behind.
class LoudnessMeter
{
  public:
    // Throws std::runtime_error when libebur128 cannot be set up.
    LoudnessMeter(int sampleRate, int channels);
    ~LoudnessMeter();
    LoudnessMeter(const LoudnessMeter&) = delete;
    LoudnessMeter& operator=(const LoudnessMeter&) = delete;

    void Add(const std::int16_t* interleaved, std::int64_t frames);
    // Waits for every frame added to be measured. Nothing for a song that stays silent: it has no
    // loudness to correct.
    std::optional<TrackLoudness> Result();

  private:
    void Measure();

    struct State; // libebur128's, kept out of the header
    std::unique_ptr<State> state_;
    const int channels_;
    const std::size_t maxPending_; // samples
    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<std::int16_t> pending_; // added, not yet taken by the measuring thread
    bool measuring_ = false;
    bool stop_ = false;
    std::thread worker_;
};

} // namespace quenbrook
