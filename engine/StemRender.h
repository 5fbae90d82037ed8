#pragma once

#include "DecodingStream.h"
#include "MidiSong.h"
#include "PeakLimiter.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quenbrook {

class SoundFontSynth;

// What the stems of a song take over from its mix, once the mix's level is final: the song as it was
// read, what its stream did to it, and the level chain it went through.
struct MixRendering
{
    MidiSong song; // before the mix's stream shortened any silence
    std::vector<SilenceSkip> silenceSkips;
    std::int64_t frames = 0; // the mix's length
    bool limit = false;
    bool spooled = false; // its fades came before the gain and the limiter
    bool amplify = false; // false: the synthesizer's level as it is
    double gainDb = 0;    // the gain of its last delivery
};

// The parts of a song rendered apart in one pass of a split synthesizer (SoundFontSynth::SplitParts) and
// brought through the mix's level chain: the mix's gain and fades, and the gain envelope its limiter gives
// the sum of the parts, which is the mix to FluidSynth's rounding. So the stems sum to the mix and keep its
// length from sample 0. Each stem is dithered to 16 bits on its own, with noise of its own.
class StemRender
{
  public:
    // The effects unit's output as a stem of its own, in `channels`.
    static constexpr int EffectsStem = -1;

    // `channels` the synthesizer channels (or EffectsStem) that become stems, in order. Starts a fresh
    // synthesizer for the song; throws std::runtime_error when it cannot (see SoundFontSynth::Reset).
    StemRender(MixRendering mix, SoundFontSynth& synth, std::vector<int> channels);

    // Stem `i` `gainDb` louder than the mix has it (a stem brought to a loudness of its own).
    void SetStemGain(std::size_t i, double gainDb);

    bool Done() const { return outputFrame_ >= mix_.frames; }
    // Renders the next stretch of at most `frames` frames of every stem; returns its frames.
    std::int64_t Next(std::int64_t frames);
    // The last stretch of stem `i`, interleaved stereo: as delivered, and before dither.
    const std::vector<std::int16_t>& Pcm(std::size_t i) const { return stems_[i].pcm; }
    const std::vector<float>& Floats(std::size_t i) const { return stems_[i].floats; }
    // True once stem `i` has a sample that is not digital silence.
    bool Sounded(std::size_t i) const { return stems_[i].sounded; }
    std::size_t Count() const { return stems_.size(); }
    std::int64_t Position() const { return outputFrame_; }
    std::int64_t Length() const { return mix_.frames; }

  private:
    struct Stem
    {
        int channel = 0;
        std::vector<float> pending; // rendered, not yet delivered (the limiter's look-ahead)
        std::vector<float> floats;
        std::vector<std::int16_t> pcm;
        std::uint32_t dither = 0;
        float ownGain = 1.0f;
        bool sounded = false;
    };

    std::int64_t LookAhead() const;
    void RenderInput(std::int64_t frames);
    void RenderBlock(int frames);
    void ReplaySkips();
    float Fades(std::int64_t frame) const;
    void LimiterGains(std::int64_t firstInput, std::int64_t frames);
    void ToPcm16(Stem& stem, std::int64_t frames);

    MixRendering mix_;
    SoundFontSynth& synth_;
    std::vector<Stem> stems_;
    std::optional<PeakLimiter> limiter_;
    float gain_ = 1.0f;
    std::size_t nextEvent_ = 0;
    std::size_t nextSkip_ = 0;
    bool released_ = false;
    std::int64_t inputFrame_ = 0;
    std::int64_t outputFrame_ = 0;
    std::vector<std::vector<float>> dry_; // one planar buffer a channel side
    std::vector<float> effectsLeft_;
    std::vector<float> effectsRight_;
    std::vector<float> mixIn_; // what the limiter sees
    std::vector<float> gains_; // what it gives each frame delivered
};

} // namespace quenbrook
