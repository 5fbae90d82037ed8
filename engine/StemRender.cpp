#include "StemRender.h"

#include "SoundFontSynth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quenbrook {
namespace {

// What FluidSynth renders at a time into the planar buffers.
constexpr std::int64_t BlockCapacity = 1024;

// The block boundary an event goes in at: the nearest one, as the mix's stream puts it.
std::int64_t BoundaryFor(std::int64_t frame)
{
    constexpr std::int64_t block = SoundFontSynth::BlockFrames;
    return (frame + block / 2) / block * block;
}

// A seed of its own for each stem's dither: the same noise in every stem would add up in their sum.
std::uint32_t DitherSeed(std::size_t stem)
{
    const std::uint32_t seed = 0x9E3779B9u + 0x632BE5ABu * static_cast<std::uint32_t>(stem + 1);
    return seed == 0 ? 1 : seed;
}

} // namespace

StemRender::StemRender(MixRendering mix, SoundFontSynth& synth, std::vector<int> channels)
    : mix_(std::move(mix)), synth_(synth)
{
    synth_.Reset(mix_.song.ports * 16);
    // The parts' levels of a practice mix, exactly as the mix was rendered with them.
    synth_.SetChannelCuts(mix_.song.channelCutsDb);
    for (std::size_t i = 0; i < channels.size(); ++i) {
        Stem stem;
        stem.channel = channels[i];
        stem.dither = DitherSeed(i);
        if (stem.channel >= synth_.Channels())
            throw std::runtime_error("no synthesizer channel " + std::to_string(stem.channel + 1));
        stems_.push_back(std::move(stem));
    }
    dry_.assign(static_cast<std::size_t>(2 * synth_.Channels()),
                std::vector<float>(static_cast<std::size_t>(BlockCapacity)));
    effectsLeft_.resize(static_cast<std::size_t>(BlockCapacity));
    effectsRight_.resize(static_cast<std::size_t>(BlockCapacity));
    if (mix_.amplify)
        gain_ = static_cast<float>(std::pow(10.0, mix_.gainDb / 20.0));
    if (mix_.limit) {
        // Primed as the mix's limiter is: output frame n is input frame n.
        limiter_.emplace(DecodingStream::SampleRate, DecodingStream::LimiterCeiling);
        RenderInput(LookAhead());
        LimiterGains(0, LookAhead());
    }
}

void StemRender::SetStemGain(std::size_t i, double gainDb)
{
    stems_[i].ownGain = static_cast<float>(std::pow(10.0, gainDb / 20.0));
}

std::int64_t StemRender::LookAhead() const
{
    return limiter_ ? static_cast<std::int64_t>(limiter_->Latency()) : 0;
}

std::int64_t StemRender::Next(std::int64_t frames)
{
    frames = std::min(frames, mix_.frames - outputFrame_);
    if (frames <= 0)
        return 0;
    const std::int64_t firstInput = inputFrame_;
    RenderInput(frames);
    LimiterGains(firstInput, frames);
    for (Stem& stem : stems_) {
        stem.floats.assign(stem.pending.begin(), stem.pending.begin() + 2 * frames);
        stem.pending.erase(stem.pending.begin(), stem.pending.begin() + 2 * frames);
        for (std::int64_t i = 0; i < frames; ++i) {
            const float fade = Fades(outputFrame_ + i);
            for (int side = 0; side < 2; ++side) {
                float& sample = stem.floats[static_cast<std::size_t>(2 * i + side)];
                // The mix's own order: its fades are in the spool before its gain and limiter, or else
                // applied to what the limiter gives.
                if (mix_.spooled)
                    sample *= fade;
                sample *= gain_;
                sample *= gains_[static_cast<std::size_t>(i)];
                if (!mix_.spooled)
                    sample *= fade;
                sample *= stem.ownGain;
            }
        }
        ToPcm16(stem, frames);
    }
    outputFrame_ += frames;
    return frames;
}

// The same events at the same block boundaries as the mix, its shortened silences included.
void StemRender::RenderInput(std::int64_t frames)
{
    const std::int64_t end = inputFrame_ + frames;
    auto& events = mix_.song.events;
    while (inputFrame_ < end) {
        ReplaySkips();
        while (nextEvent_ < events.size() && BoundaryFor(events[nextEvent_].sample) <= inputFrame_) {
            synth_.Apply(events[nextEvent_], mix_.song.sysexData.data());
            ++nextEvent_;
        }
        if (!released_ && BoundaryFor(mix_.song.endSample) <= inputFrame_) {
            synth_.ReleaseAll();
            released_ = true;
        }
        std::int64_t until = end;
        if (nextEvent_ < events.size())
            until = std::min(until, BoundaryFor(events[nextEvent_].sample));
        if (!released_)
            until = std::min(until, BoundaryFor(mix_.song.endSample));
        if (nextSkip_ < mix_.silenceSkips.size())
            until = std::min(until, mix_.silenceSkips[nextSkip_].frame);
        while (inputFrame_ < until) {
            const std::int64_t piece = std::min(until - inputFrame_, BlockCapacity);
            RenderBlock(static_cast<int>(piece));
            inputFrame_ += piece;
        }
    }
}

void StemRender::ReplaySkips()
{
    while (nextSkip_ < mix_.silenceSkips.size() && mix_.silenceSkips[nextSkip_].frame <= inputFrame_) {
        const std::int64_t shift = mix_.silenceSkips[nextSkip_].shift;
        for (std::size_t i = nextEvent_; i < mix_.song.events.size(); ++i)
            mix_.song.events[i].sample -= shift;
        mix_.song.endSample -= shift;
        ++nextSkip_;
    }
}

void StemRender::RenderBlock(int frames)
{
    const std::size_t count = static_cast<std::size_t>(frames);
    std::vector<float*> dry;
    for (auto& buffer : dry_) {
        std::fill(buffer.begin(), buffer.begin() + frames, 0.0f);
        dry.push_back(buffer.data());
    }
    std::fill(effectsLeft_.begin(), effectsLeft_.begin() + frames, 0.0f);
    std::fill(effectsRight_.begin(), effectsRight_.begin() + frames, 0.0f);
    // Reverb and chorus of a shared unit go to one stereo pair; a unit a channel folds them into its dry.
    std::vector<float*> effects;
    for (int unit = 0; unit < synth_.EffectUnits(); ++unit) {
        float* left = synth_.EffectUnits() == 1 ? effectsLeft_.data() : dry[2 * unit];
        float* right = synth_.EffectUnits() == 1 ? effectsRight_.data() : dry[2 * unit + 1];
        effects.insert(effects.end(), {left, right, left, right});
    }
    synth_.RenderParts(frames, dry.data(), effects.data());

    const std::size_t mixStart = mixIn_.size();
    mixIn_.resize(mixStart + 2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        float left = 0, right = 0;
        for (std::size_t channel = 0; 2 * channel < dry_.size(); ++channel) {
            left += dry_[2 * channel][i];
            right += dry_[2 * channel + 1][i];
        }
        mixIn_[mixStart + 2 * i] = left + effectsLeft_[i];
        mixIn_[mixStart + 2 * i + 1] = right + effectsRight_[i];
    }
    for (Stem& stem : stems_) {
        const bool effectsStem = stem.channel == EffectsStem;
        const float* left = effectsStem ? effectsLeft_.data() : dry_[2 * stem.channel].data();
        const float* right = effectsStem ? effectsRight_.data() : dry_[2 * stem.channel + 1].data();
        for (std::size_t i = 0; i < count; ++i) {
            stem.pending.push_back(left[i]);
            stem.pending.push_back(right[i]);
        }
    }
}

// The cap's fade and the loop's fade-out at `frame`, as one factor.
float StemRender::Fades(std::int64_t frame) const
{
    float factor = 1.0f;
    const std::int64_t capEnd = mix_.song.endSample + DecodingStream::TailCapFrames;
    if (frame >= capEnd - DecodingStream::CapFadeFrames) {
        const std::int64_t left = capEnd - frame - 1;
        factor *= static_cast<float>(std::max<std::int64_t>(left, 0)) / DecodingStream::CapFadeFrames;
    }
    if (const auto& fade = mix_.song.fadeOut; fade && frame >= fade->start) {
        const std::int64_t span = std::max<std::int64_t>(fade->end - fade->start, 1);
        const std::int64_t left = std::max<std::int64_t>(fade->end - frame, 0);
        factor *= static_cast<float>(left) / static_cast<float>(span);
    }
    return factor;
}

// The limiter's gain for each frame delivered, from the sum of everything rendered: the mix.
void StemRender::LimiterGains(std::int64_t firstInput, std::int64_t frames)
{
    const std::size_t count = static_cast<std::size_t>(frames);
    gains_.assign(count, 1.0f);
    if (limiter_) {
        for (std::size_t i = 0; i < count; ++i) {
            const float fade = mix_.spooled ? Fades(firstInput + static_cast<std::int64_t>(i)) : 1.0f;
            mixIn_[2 * i] = mixIn_[2 * i] * fade * gain_;
            mixIn_[2 * i + 1] = mixIn_[2 * i + 1] * fade * gain_;
        }
        limiter_->Process(mixIn_.data(), count, gains_.data());
    }
    mixIn_.clear();
}

// 16-bit with triangular dither, digital silence kept exact, as the mix is made.
void StemRender::ToPcm16(Stem& stem, std::int64_t frames)
{
    auto next = [&stem] {
        stem.dither ^= stem.dither << 13;
        stem.dither ^= stem.dither >> 17;
        stem.dither ^= stem.dither << 5;
        return static_cast<float>(stem.dither) * (1.0f / 4294967296.0f);
    };
    stem.pcm.resize(static_cast<std::size_t>(2 * frames));
    for (std::size_t i = 0; i < stem.pcm.size(); ++i) {
        const float x = stem.floats[i];
        const float dither = next() - next();
        if (std::fabs(x) < DecodingStream::SilenceLevel) {
            stem.pcm[i] = 0;
            continue;
        }
        stem.sounded = true;
        const float scaled = x * 32768.0f + dither;
        stem.pcm[i] = static_cast<std::int16_t>(std::clamp(std::lrint(scaled), -32768L, 32767L));
    }
}

} // namespace quenbrook
