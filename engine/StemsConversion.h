#pragma once

#include "LoudnessMeter.h"
#include "OutputEncoder.h"
#include "OutputFile.h"
#include "ReplayGain.h"
#include "SongTags.h"
#include "StemRender.h"
#include "TruePeakMeter.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quenbrook {

class SoundFontSynth;

// How a conversion splits its song into stems beside the mix (the window's setting and --stems).
struct StemsSettings
{
    bool enabled = false;
    // Each part with a reverb and chorus unit of its own (costly), instead of one shared unit whose output
    // is a stem of its own ("Effects"), so that the stems sum to the mix.
    bool effectsPerPart = false;
    // Each stem brought to the loudness target on its own (a data set's choice; the stems then no longer
    // sum to the mix), at the cost of rendering them twice: once to measure, once to deliver.
    bool normalised = false;
};

// What the stems take over from their mix once its level is final.
struct StemsPlan
{
    MixRendering mix;
    std::string mixDestination;
    std::optional<SongTags> tags; // the mix's; none when the mix is not tagged
    std::optional<ReplayGain> replayGain;
    std::string source;
    std::string contentHash;
    int levelSteps = 0; // whole level steps the mix's MP3 was moved by after its last encoding
    bool effectsPerPart = false;
    std::optional<double> normalisedLufs; // each stem brought to this loudness; none: the mix's level
};

// The stems of one song, made after its mix has its final level and before the mix is published: one
// render of every part, one encoder per stem running at once, each stem's MP3 made in a hidden folder beside
// the mix, moved by the mix's level steps, tagged, and the folder put in place whole (Publish). Parts that
// stay digital silence (no voice for any of their notes) get no file. One bounded piece of work a Step, so
// that progress and a cancel are heard; destroying it before Publish leaves nothing behind.
class StemsConversion
{
  public:
    // Starts an encoder writing into `fd`, its WAV header sent; null with the reason in `error`.
    using EncoderStart = std::function<std::unique_ptr<OutputEncoder>(int fd, std::string& error)>;

    // Throws std::runtime_error when the folder or an encoder cannot be started.
    StemsConversion(StemsPlan plan, SoundFontSynth& synth, const EncoderStart& startEncoder);
    ~StemsConversion();
    StemsConversion(const StemsConversion&) = delete;
    StemsConversion& operator=(const StemsConversion&) = delete;

    void Step();
    bool Ready() const { return phase_ == Phase::Ready; }
    bool Failed() const { return phase_ == Phase::Failed; }
    const std::string& Error() const { return error_; }
    // How far the stems have come, 0 to 1.
    double Progress() const;
    // Puts the folder of stems under its name, beside the mix (nothing when no part sounded). Throws
    // std::runtime_error saying why not; nothing is then left behind.
    void Publish();
    // The stems written, and where; empty until published.
    std::size_t Count() const { return published_ ? stems_.size() : 0; }
    const std::string& Folder() const { return folder_; }
    double EncoderCpuSeconds() const { return encoderCpuSeconds_; }
    std::vector<std::string> warnings;

  private:
    enum class Phase { Measuring, Encoding, Ending, Finishing, Ready, Failed };
    struct Stem
    {
        std::string partName; // "Effects" for the effects unit's
        std::string destination;
        OutputFile file;
        std::unique_ptr<OutputEncoder> encoder;
        double gainDb = 0; // of its own, over the mix's level
        std::optional<ReplayGain> replayGain;
        std::unique_ptr<LoudnessMeter> loudness; // while measured
        std::unique_ptr<TruePeakMeter> truePeak;
    };

    std::unique_ptr<StemRender> NewRender();
    void StartEncoding();
    void Measure();
    void Encode();
    void EndEncoders();
    void Finish(Stem& stem);
    void Fail(const std::string& why);
    void RemoveStaging() noexcept;

    StemsPlan plan_;
    SoundFontSynth& synth_;
    EncoderStart startEncoder_;
    std::vector<int> channels_;
    std::unique_ptr<StemRender> render_;
    std::string staging_; // the hidden folder the stems are made in
    int stagingFd_ = -1;  // held locked, so that no other run takes it for a leftover
    std::string folder_;  // where it goes
    std::vector<Stem> stems_;
    std::vector<std::string> publishedInStaging_;
    Phase phase_ = Phase::Encoding;
    std::size_t next_ = 0; // the stem being ended or finished
    bool published_ = false;
    std::string error_;
    double encoderCpuSeconds_ = 0;
};

} // namespace quenbrook
