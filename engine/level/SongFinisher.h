#pragma once

#include "DecodedPeaks.h"
#include "LevelDecisions.h"
#include "LevelPhase.h"
#include "LoudnessMeter.h"
#include "OutputEncoder.h"
#include "OutputFormat.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quenbrook {

// What the finishing needs of a song's rendered audio.
class RenderedSong
{
  public:
    virtual ~RenderedSong() = default;
    virtual bool IsActive() const = 0;
    // As DecodingStream::Read: up to `bytes` bytes of 16-bit stereo PCM.
    virtual std::int64_t Read(void* buffer, std::int64_t bytes) = 0;
    virtual void DeliverAgain(double lowerDb) = 0;
    virtual std::int64_t Position() const = 0;
    virtual std::int64_t Length() const = 0;
    // The facts DecideLevel weighs, but for the MP3's own peaks and the count of checks.
    virtual EncodedLevel LevelFacts() const = 0;
};

// Where the song's file is and how to encode it again.
struct FinishingTarget
{
    int fd = -1;      // the file the encoder writes, open for reading and writing; never reopened by name
    std::string name; // for messages
    // Starts a fresh encoder writing into `fd` from its first byte, its WAV header already sent; null when
    // it cannot, with the reason in `error`.
    std::function<std::unique_ptr<OutputEncoder>(std::string& error)> startEncoder;
    bool measureAlways = false; // decode the MP3 even when its level needs nothing (its ReplayGain peak)
    bool willMeasure = false;   // the finishing is expected to decode the MP3 (for progress)
    int sampleRate = 44100;     // of the audio delivered
    // What the file is: an MP3 can be stepped in level; the others are encoded again where they must be,
    // and a lossless file holds its samples exactly and needs no look after encoding.
    OutputFormat format = OutputFormat::Mp3;
};

// Takes a song from the moment its audio has all been handed to the encoder to a checked file at its final
// level, one bounded piece of work (tens of milliseconds) a call: the encoder's end, the MP3 decoded for its
// peaks, a lossless level step or another encoding from the spool, until the file is ready for its tag.
// The tag itself is the owner's: Phase() says Tagging, the owner writes it and calls Tagged().
class SongFinisher
{
  public:
    SongFinisher(RenderedSong& song, std::unique_ptr<OutputEncoder>& encoder,
                 std::unique_ptr<LoudnessMeter>& loudness, FinishingTarget target);

    // The song has been delivered whole (`complete`) or the encoder stopped taking it.
    void Begin(bool complete);
    // One bounded piece of the finishing.
    void Step();
    void Tagged();
    // The owner could not finish the file (its tag or its publication): the song fails with `why`.
    void Abort(const std::string& why) { Fail(why); }
    LevelPhase Phase() const { return phase_; }
    bool WillMeasure() const { return target_.willMeasure; }
    // How far the finishing has come, 0 to 1.
    double Progress() const;
    const std::string& Error() const { return error_; }
    // The MP3's peaks as decoded, once measured; none when they were not or could not be.
    const std::optional<DecodedPeaks>& Peaks() const { return peaks_; }
    double EncoderCpuSeconds() const { return encoderCpuSeconds_; }
    // The whole level steps the MP3 in the file was moved by since it was encoded.
    int LevelSteps() const { return levelSteps_; }
    // What a person should know about the finishing.
    std::vector<std::string> warnings;

  private:
    void Go(PhaseOutcome outcome);
    void Fail(const std::string& why);
    void EndEncoder();
    void Measure();
    void Decide();
    void StepLevel();
    void StartEncodingAgain(double lowerDb);
    void EncodeAgain();

    RenderedSong& song_;
    std::unique_ptr<OutputEncoder>& encoder_;
    std::unique_ptr<LoudnessMeter>& loudness_;
    FinishingTarget target_;
    LevelPhase phase_ = LevelPhase::Delivering;
    bool complete_ = false;
    std::unique_ptr<DecodedPeaksMeter> meter_;
    std::optional<DecodedPeaks> peaks_;
    int checks_ = 0;
    bool stepFailed_ = false;
    LevelAction action_;
    std::string error_;
    double encoderCpuSeconds_ = 0;
    int levelSteps_ = 0;
};

} // namespace quenbrook
