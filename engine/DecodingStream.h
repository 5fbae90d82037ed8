#pragma once

#include "AudioFormat.h"
#include "AudioSpool.h"
#include "LoudnessMeter.h"
#include "MidiFile.h"
#include "OutputEncoder.h"
#include "PeakLimiter.h"
#include "SilenceLimits.h"
#include "SongFinisher.h"
#include "TruePeakMeter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quenbrook {

class SoundFontSynth;

// The shortest and the longest a stream of `song` can be, in frames, before it is rendered: where its sound
// dies away, and which silences the stream itself shortens, only rendering tells.
struct FrameRange
{
    std::int64_t shortest = 0;
    std::int64_t longest = 0;
};
FrameRange StreamLengthRange(const MidiSong& song, std::int64_t silenceLimitFrames);

// A silence inside the song shortened while it was rendered: at rendered frame `frame`, every event still
// to come moved `shift` frames earlier. Played again, the same song sounds the same with these.
struct SilenceSkip
{
    std::int64_t frame = 0;
    std::int64_t shift = 0;
};

// How a stream sets its level: as the synthesizer renders it, to a target loudness, or by a gain known
// in advance (an album's).
struct Leveling
{
    std::optional<double> targetLufs;
    std::optional<double> gainDb;
    bool measureOnly = false; // render and measure the song, deliver nothing (an album's first pass)
    // A long song measured first starts its delivery at half its rendering, at a provisional gain, so the
    // encoder works beside the synthesizer; else it is delivered once rendered. The file is the same either
    // way: the choice is only where the time goes.
    bool deliverBesideRendering = true;
    // Delivered once, at the song's exact gain, never a provisional one: for files whose level cannot be
    // moved after encoding.
    bool exactGainOnly = false;
};

// The rate a stream renders at and whether its two channels carry one mixed signal (mono: both the same, so
// that its level is measured as a mono file is heard, on both speakers, and an encoder may keep either).
struct StreamShape
{
    int sampleRate = AudioFormat::SampleRate;
    bool mono = false;
};

// The rendered audio of one song as 16-bit stereo PCM, pulled block by block. Events reach the synthesizer
// at their own sample; at the song's end the pedals are released and every note is turned off, and the
// stream goes on until the sound has stayed below -80 dBFS for 200 ms (at most 10 s). After the last Note
// On, 4 s below -80 dBFS end it too, however far off the song's end still is: a note held past the point
// where its sound died away adds no silence. Until the end is found, Length() assumes the full 10 s after
// the song's end; from then on it is exact.
// To reach a target loudness the whole song is rendered, measured and kept in a spool, and delivered from
// there. A short song is delivered once its one gain is known. A longer one starts delivering halfway
// through its rendering, at a provisional gain from what has been heard so far, so that the encoder works
// beside the synthesizer; once the whole song is known its MP3 is set to the exact level by whole level
// steps or, where steps cannot get there, delivered again (DeliverAgain). Position() weighs rendering and
// delivering by what each costs, so progress moves evenly through both.
class DecodingStream final : public RenderedSong
{
  public:
    static constexpr int SampleRate = AudioFormat::SampleRate;
    static constexpr int Channels = AudioFormat::Channels;
    static constexpr int BytesPerFrame = AudioFormat::BytesPerFrame;
    static constexpr std::int64_t TailCapFrames = AudioFormat::TailCapFrames;
    static constexpr std::int64_t QuietFramesToEnd = SampleRate / 5;
    static constexpr std::int64_t RestFrames = std::int64_t{RestAfterSoundSeconds} * SampleRate;
    static constexpr float QuietLevel = 1.0e-4f; // -80 dBFS
    // A song the cap cuts off fades out over its last 50 ms instead of stopping mid-wave.
    static constexpr std::int64_t CapFadeFrames = SampleRate / 20;
    // Below this a sample is silence (2^-20, 1/32 of the 16-bit step): FluidSynth's reverb never settles
    // to exact zeros, and dithering its residue would turn digital silence into noise.
    static constexpr float SilenceLevel = 1.0f / 1048576.0f;
    static constexpr float LimiterCeiling = 0.8912509f; // -1 dBFS

    // Shares of the progress bar while a song measured before delivery renders and is delivered.
    static constexpr std::int64_t RenderShare = 3;
    static constexpr std::int64_t DeliverShare = 1;
    // A song whose half is shorter than this waits for its exact gain: too little has been heard for a
    // provisional one, and waiting costs little.
    static constexpr std::int64_t MinProvisionalFrames = 5LL * SampleRate;

    // The constants above are at AudioFormat's rate; a stream at another `shape.sampleRate` scales them.
    DecodingStream(MidiSong song, SoundFontSynth& synth, bool limit, const Leveling& leveling = {},
                   StreamShape shape = {});
    int Rate() const { return rate_; }

    bool IsActive() const override { return rendering_ || !endFrame_ || outputFrame_ < *endFrame_; }
    // Decodes up to `bytes` bytes (whole frames) into `buffer`; returns the bytes decoded. While a song
    // is measured first it renders about as many frames and returns 0. Throws std::runtime_error when
    // the spool cannot be written or read.
    std::int64_t Read(void* buffer, std::int64_t bytes) override;
    std::int64_t Position() const override;
    std::int64_t Length() const override { return TotalFrames() * BytesPerFrame; }
    // True while a song measured first is still being rendered.
    bool Rendering() const { return rendering_; }
    // True while delivery has started at a provisional gain and the rest of the song is still rendering:
    // whenever the encoder is busy, RenderAhead() keeps the synthesizer going.
    bool RendersWhileDelivering() const { return rendering_ && provisional_; }
    // Renders up to `frames` more into the spool without delivering.
    void RenderAhead(std::int64_t frames);
    // True when the song is being (or was) delivered at a provisional gain, not its exact one.
    bool DeliveredProvisionally() const { return provisional_; }
    // Once rendered: the gain the whole song calls for, and the one its loudness alone asks for (none when
    // it has no measurable loudness).
    double ExactGainDb() const { return exactGainDb_; }
    std::optional<double> LoudnessGainDb() const { return loudnessGainDb_; }
    // True when the song is delivered at a gain of its own (not the synthesizer's level as it is).
    bool HasGain() const { return amplify_; }
    // True when the limiter has changed a sample of what was delivered.
    bool Limited() const { return limiter_ && limiter_->HasLimited(); }
    // True when the limiter acts on the rendered song at `gainDb`: the rendering's largest sample passes its
    // ceiling, exactly as the limiter compares them. Known before anything is delivered.
    bool LimitedAt(double gainDb) const;
    // Makes what has been rendered so far the whole song (a cancel keeps it, as a shorter song).
    void StopRendering();
    // The gain applied to the song, once known.
    double GainDb() const { return gainDb_; }
    // What the song measured before its gain; null unless it was measured only.
    const LoudnessMeter* RenderLoudness() const { return renderLoudness_.get(); }
    // True when the song is kept rendered and can be delivered again.
    bool CanDeliverAgain() const { return spool_ && !rendering_; }
    // Starts delivering the song again from its first frame, `lowerDb` quieter (negative: louder): the same
    // frames, limiter and dither as the first time, only the gain differs, and it is no longer provisional.
    // Call only when CanDeliverAgain().
    void DeliverAgain(double lowerDb) override;
    EncodedLevel LevelFacts() const override;
    // True when the song is brought to a level (a target loudness or a gain given), not left as rendered.
    bool Leveled() const { return targetLufs_.has_value() || amplify_; }
    double RenderTruePeak() const { return truePeak_ ? truePeak_->Peak() : 0.0; }

    // The encoder fed with every block read from now on (lame after a WAV header).
    std::unique_ptr<OutputEncoder> encoder;
    int destinationFd = -1; // that file open, when the caller handed it over (not owned)
    std::string error;      // why the stream could not go on (its spool failed); empty while it can
    // When set, measures every frame delivered.
    std::unique_ptr<LoudnessMeter> loudness;
    // A stretch below -80 dBFS inside the song longer than this ends at the next Note On; 0: never. This
    // catches what the song's events cannot tell: a note held for hours whose sound died long ago.
    std::int64_t silenceLimitFrames = 0;
    // What the stream changed in the song, for a person to read.
    std::vector<std::string> warnings;
    // The silences it shortened, in order.
    std::vector<SilenceSkip> silenceSkips;
    // When set, sees every block delivered as floats, before dither: what the 16-bit samples round.
    std::function<void(const float* interleaved, std::int64_t frames)> deliveredFloats;
    // True when the song was kept rendered before its gain (its fades come before the limiter then).
    bool Spooled() const { return spool_ != nullptr; }
    bool Limits() const { return limiter_.has_value(); }

  private:
    std::int64_t TotalFrames() const { return endFrame_ ? *endFrame_ : song_.endSample + tailCapFrames_; }
    std::int64_t AtRate(std::int64_t frames) const { return frames * rate_ / SampleRate; }
    std::int64_t LookAhead() const;
    void RenderToSpool(std::int64_t frames);
    void RequireSpoolRoom(std::int64_t frames) const;
    void FixProvisionalGain();
    std::int64_t Deliverable() const;
    void FinishRendering();
    void StartDelivery();
    void Amplify(float* interleaved, std::int64_t frames) const;
    void RenderInput(float* interleaved, std::int64_t frames);
    void SkipSilence();
    void WatchTail(const float* interleaved, std::int64_t firstFrame, std::int64_t frames);
    void FadeAtCap(float* interleaved, std::int64_t firstFrame, std::int64_t frames) const;
    void ToPcm16(const float* interleaved, std::int64_t frames, std::int16_t* out);

    MidiSong song_;
    SoundFontSynth& synth_;
    int rate_ = SampleRate;
    bool mono_ = false;
    std::int64_t tailCapFrames_ = TailCapFrames;
    std::int64_t quietFramesToEnd_ = QuietFramesToEnd;
    std::int64_t restFrames_ = RestFrames;
    std::int64_t capFadeFrames_ = CapFadeFrames;
    std::optional<PeakLimiter> limiter_;
    std::size_t nextEvent_ = 0;
    std::int64_t inputFrame_ = 0;  // frames rendered by the synthesizer
    std::int64_t outputFrame_ = 0; // frames delivered
    std::int64_t lastNoteOn_ = 0;  // where the quiet test starts
    bool released_ = false;
    std::int64_t quietRun_ = 0;  // quiet frames since the last Note On
    std::int64_t silentRun_ = 0; // quiet frames anywhere
    std::optional<std::int64_t> endFrame_;
    std::vector<float> scratch_;
    // Measuring before delivering.
    std::optional<double> targetLufs_;
    bool rendering_ = false;
    std::unique_ptr<AudioSpool> spool_;
    std::unique_ptr<LoudnessMeter> renderLoudness_;
    std::unique_ptr<TruePeakMeter> truePeak_;
    std::int64_t provisionalStart_ = -1; // the rendered frame the provisional gain is fixed at; -1: none
    std::optional<double> provisionalGainDb_;
    bool deliverBeside_ = true;
    bool provisional_ = false;
    float spoolPeak_ = 0; // the largest sample written to the spool, before any gain
    double exactGainDb_ = 0;
    std::optional<double> loudnessGainDb_;
    double gainDb_ = 0;
    float gain_ = 1.0f;
    bool amplify_ = false; // false leaves the samples untouched, bit for bit
    static constexpr std::uint32_t DitherSeed = 0x9E3779B9u;
    std::uint32_t ditherState_ = DitherSeed;
};

} // namespace quenbrook
