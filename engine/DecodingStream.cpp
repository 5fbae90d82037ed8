#include "DecodingStream.h"

#include "LevelDecisions.h"
#include "Mp3GainStep.h"
#include "NormalisingGain.h"
#include "SongFade.h"
#include "SoundFontSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace quenbrook {
namespace {

bool IsNoteOn(const MidiEvent& event)
{
    return (event.status & 0xF0) == 0x90 && event.data2 > 0;
}

bool FixedEnd(const MidiSong& song)
{
    return song.fadeOut && song.fadeOut->end <= song.endSample;
}

} // namespace

// A song brought to a target loudness is kept whole until its gain is known (AudioSpool); one longer than
// the spool may hold is refused before anything is rendered, rather than after hours of rendering.
void DecodingStream::RequireSpoolRoom(std::int64_t frames) const
{
    if (frames * AudioSpool::BytesPerFrame <= AudioSpool::MostBytes)
        return;
    char target[32];
    std::snprintf(target, sizeof target, "%g", *targetLufs_);
    throw std::runtime_error("the song would last up to " + DurationText(frames, rate_) +
                             "; to bring it to " + target +
                             " LUFS its audio is kept whole until its level is "
                             "known, and that is allowed up to " +
                             DurationText(AudioSpool::MostBytes / AudioSpool::BytesPerFrame, rate_) + " (" +
                             std::to_string(AudioSpool::MostBytes >> 20) +
                             " MiB of temporary space); convert it without loudness levelling "
                             "(--loudness off), or with fewer loops");
}

// The stream ends at the first of: the quiet after the song's end, the rest after the last Note On, the
// cap (WatchTail); and it shortens every silence of over `silenceLimitFrames` between two Note Ons
// (SkipSilence). The shortest takes every such shortening and the earliest end.
FrameRange StreamLengthRange(const MidiSong& song, std::int64_t silenceLimitFrames)
{
    if (FixedEnd(song))
        return FrameRange{song.fadeOut->end, song.fadeOut->end};
    std::int64_t lastNoteOn = 0;
    std::int64_t shortened = 0;
    for (const MidiEvent& event : song.events) {
        if (!IsNoteOn(event))
            continue;
        const std::int64_t gap = event.sample - lastNoteOn;
        if (silenceLimitFrames > 0 && gap > silenceLimitFrames)
            shortened += gap - silenceLimitFrames;
        lastNoteOn = event.sample;
    }
    const std::int64_t earliestEnd =
        std::min(std::max(song.endSample, lastNoteOn) + DecodingStream::QuietFramesToEnd,
                 lastNoteOn + DecodingStream::RestFrames);
    return FrameRange{std::max<std::int64_t>(0, earliestEnd - shortened),
                      song.endSample + DecodingStream::TailCapFrames};
}

DecodingStream::DecodingStream(MidiSong song, SoundFontSynth& synth, bool limit, const Leveling& leveling,
                               StreamShape shape)
    : song_(std::move(song)), synth_(synth), rate_(shape.sampleRate), mono_(shape.mono),
      tailCapFrames_(AtRate(TailCapFrames)), quietFramesToEnd_(AtRate(QuietFramesToEnd)),
      restFrames_(AtRate(RestFrames)), capFadeFrames_(AtRate(CapFadeFrames)),
      targetLufs_(leveling.targetLufs), deliverBeside_(leveling.deliverBesideRendering)
{
    synth_.Reset(song_.ports * 16);
    if (!song_.channelCutsDb.empty())
        synth_.SetChannelCuts(song_.channelCutsDb);
    const auto lastNoteOn = std::find_if(song_.events.rbegin(), song_.events.rend(), IsNoteOn);
    if (lastNoteOn != song_.events.rend())
        lastNoteOn_ = lastNoteOn->sample;
    // A looped song ends where its fade does, never later; one whose music ends inside the fade (the silence
    // rules brought its end forward) ends as any song does.
    if (FixedEnd(song_))
        endFrame_ = song_.fadeOut->end;
    if (limit)
        limiter_.emplace(rate_, LimiterCeiling);
    if (targetLufs_ || leveling.measureOnly) {
        rendering_ = true;
        if (!leveling.measureOnly) {
            RequireSpoolRoom(TotalFrames() + LookAhead());
            spool_ = std::make_unique<AudioSpool>();
            if (!leveling.exactGainOnly && song_.endSample / 2 >= AtRate(MinProvisionalFrames))
                provisionalStart_ = song_.endSample / 2;
        }
        renderLoudness_ = std::make_unique<LoudnessMeter>(rate_, Channels);
        truePeak_ = std::make_unique<TruePeakMeter>();
        return;
    }
    if (leveling.gainDb) {
        gainDb_ = *leveling.gainDb;
        gain_ = static_cast<float>(std::pow(10.0, gainDb_ / 20.0));
        amplify_ = true;
    }
    if (limiter_) {
        // Prime the look-ahead so that output frame n is always input frame n.
        std::vector<float> prime(2 * limiter_->Latency());
        RenderInput(prime.data(), static_cast<std::int64_t>(limiter_->Latency()));
        Amplify(prime.data(), static_cast<std::int64_t>(limiter_->Latency()));
        limiter_->Process(prime.data(), limiter_->Latency());
    }
}

std::int64_t DecodingStream::LookAhead() const
{
    return limiter_ ? static_cast<std::int64_t>(limiter_->Latency()) : 0;
}

std::int64_t DecodingStream::Position() const
{
    if (!spool_)
        return outputFrame_ * BytesPerFrame;
    const std::int64_t rendered = std::min(inputFrame_, TotalFrames());
    return (RenderShare * rendered + DeliverShare * outputFrame_) / (RenderShare + DeliverShare) *
           BytesPerFrame;
}

std::int64_t DecodingStream::Read(void* buffer, std::int64_t bytes)
{
    std::int64_t frames = std::max<std::int64_t>(0, bytes / BytesPerFrame);
    if (rendering_ && (!provisional_ || Deliverable() <= 0)) {
        RenderToSpool(frames);
        if (rendering_ && !provisionalGainDb_ && provisionalStart_ >= 0 && inputFrame_ >= provisionalStart_)
            FixProvisionalGain();
        return 0;
    }
    auto* out = static_cast<std::int16_t*>(buffer);
    std::int64_t done = 0;
    while (done < frames && IsActive()) {
        std::int64_t chunk = std::min<std::int64_t>(frames - done, 4096);
        if (endFrame_)
            chunk = std::min(chunk, *endFrame_ - outputFrame_);
        if (rendering_)
            chunk = std::min(chunk, Deliverable());
        if (chunk <= 0)
            break;
        scratch_.resize(static_cast<std::size_t>(2 * chunk));
        if (spool_) {
            // The spool holds the song faded at the cap and the limiter's look-ahead beyond its end.
            if (spool_->Read(scratch_.data(), chunk) != chunk)
                throw std::runtime_error("the song's audio came back shorter from its temporary file");
            Amplify(scratch_.data(), chunk);
            if (limiter_)
                limiter_->Process(scratch_.data(), static_cast<std::size_t>(chunk));
        } else {
            RenderInput(scratch_.data(), chunk);
            Amplify(scratch_.data(), chunk);
            if (limiter_)
                limiter_->Process(scratch_.data(), static_cast<std::size_t>(chunk));
            // The end may have been found inside this chunk: what lies beyond it is not part of the song.
            if (endFrame_)
                chunk = std::min(chunk, *endFrame_ - outputFrame_);
            FadeAtCap(scratch_.data(), outputFrame_, chunk);
            if (song_.fadeOut)
                ApplyFadeOut(*song_.fadeOut, scratch_.data(), outputFrame_, chunk);
        }
        if (deliveredFloats)
            deliveredFloats(scratch_.data(), chunk);
        ToPcm16(scratch_.data(), chunk, out + 2 * done);
        if (loudness)
            loudness->Add(out + 2 * done, chunk);
        outputFrame_ += chunk;
        done += chunk;
    }
    return done * BytesPerFrame;
}

// Renders the song into the spool, measuring its loudness and true peak, up to the end of the song plus
// the limiter's look-ahead; then the gain is fixed and delivery starts.
void DecodingStream::RenderToSpool(std::int64_t frames)
{
    const std::int64_t lookAhead = LookAhead();
    for (std::int64_t done = 0; done < frames && rendering_;) {
        std::int64_t chunk = std::min<std::int64_t>(frames - done, 4096);
        if (endFrame_)
            chunk = std::min(chunk, *endFrame_ + lookAhead - inputFrame_);
        if (chunk > 0) {
            const std::int64_t first = inputFrame_;
            scratch_.resize(static_cast<std::size_t>(2 * chunk));
            RenderInput(scratch_.data(), chunk);
            FadeAtCap(scratch_.data(), first, chunk);
            if (song_.fadeOut)
                ApplyFadeOut(*song_.fadeOut, scratch_.data(), first, chunk);
            const std::int64_t keep = endFrame_ ? std::min(chunk, *endFrame_ + lookAhead - first) : chunk;
            const std::int64_t song =
                endFrame_ ? std::clamp<std::int64_t>(*endFrame_ - first, 0, keep) : keep;
            renderLoudness_->Add(scratch_.data(), song);
            truePeak_->Add(scratch_.data(), song);
            if (spool_) {
                spool_->Write(scratch_.data(), keep);
                for (std::int64_t i = 0; i < 2 * keep; ++i)
                    spoolPeak_ = std::max(spoolPeak_, std::fabs(scratch_[static_cast<std::size_t>(i)]));
            }
            done += chunk;
        }
        if (endFrame_ && inputFrame_ >= *endFrame_ + lookAhead)
            FinishRendering();
    }
}

void DecodingStream::RenderAhead(std::int64_t frames)
{
    if (rendering_)
        RenderToSpool(frames);
}

// Frames rendered that can be delivered while the rendering goes on: the limiter reads its look-ahead
// from the spool ahead of the frame it delivers.
std::int64_t DecodingStream::Deliverable() const
{
    return spool_->Frames() - LookAhead() - outputFrame_;
}

// The gain from the half heard so far, one level step below what its peaks allow: a louder peak later on
// is absorbed without the limiter, and one step up restores the gain those peaks allow. Fixed at the same
// frame whether delivery starts now or once the song is rendered, so that both write the same file.
void DecodingStream::FixProvisionalGain()
{
    const auto loudness = renderLoudness_->Result();
    provisionalGainDb_ = NormalisingGainDb(loudness ? std::optional(loudness->integratedLufs) : std::nullopt,
                                           truePeak_->Peak() * std::pow(10.0, Mp3GainStepDb / 20.0),
                                           *targetLufs_, CheckedEncoderMarginDb);
    if (!deliverBeside_)
        return;
    gainDb_ = *provisionalGainDb_;
    provisional_ = true;
    StartDelivery();
}

bool DecodingStream::LimitedAt(double gainDb) const
{
    return limiter_ && spoolPeak_ * static_cast<float>(std::pow(10.0, gainDb / 20.0)) > LimiterCeiling;
}

void DecodingStream::StopRendering()
{
    if (!rendering_ || !spool_)
        return;
    const std::int64_t kept = std::max<std::int64_t>(0, spool_->Frames() - LookAhead());
    endFrame_ = endFrame_ ? std::min(*endFrame_, kept) : kept;
    // The look-ahead of the last frames kept is in the spool already (or they end in silence).
    while (spool_->Frames() < *endFrame_ + LookAhead()) {
        const float silence[2] = {0, 0};
        spool_->Write(silence, 1);
    }
    FinishRendering();
}

void DecodingStream::FinishRendering()
{
    rendering_ = false;
    if (!spool_) {
        outputFrame_ = *endFrame_; // measured only: nothing to deliver
        return;
    }
    const auto loudness = renderLoudness_->Result();
    if (loudness)
        loudnessGainDb_ = *targetLufs_ - loudness->integratedLufs;
    exactGainDb_ = NormalisingGainDb(loudness ? std::optional(loudness->integratedLufs) : std::nullopt,
                                     truePeak_->Peak(), *targetLufs_, CheckedEncoderMarginDb);
    renderLoudness_.reset();
    if (provisional_)
        return; // delivery goes on at the provisional gain; the MP3's level is set right once encoded
    gainDb_ = exactGainDb_;
    if (provisionalGainDb_) {
        // Delivered once rendered, at the gain an early start would have had where that gain could stand;
        // where the rendering already rules it out, the song goes straight to its exact gain and the
        // encoding an early start would have spent on it is saved.
        EncodedLevel facts = LevelFacts();
        facts.provisional = true;
        facts.gainDb = *provisionalGainDb_;
        facts.limited = LimitedAt(*provisionalGainDb_);
        if (!ProvisionalFails(facts)) {
            gainDb_ = *provisionalGainDb_;
            provisional_ = true;
        }
    }
    StartDelivery();
}

void DecodingStream::DeliverAgain(double lowerDb)
{
    gainDb_ -= lowerDb;
    provisional_ = false;
    spool_->Rewind();
    outputFrame_ = 0;
    ditherState_ = DitherSeed;
    if (limiter_)
        limiter_.emplace(rate_, LimiterCeiling);
    StartDelivery();
}

EncodedLevel DecodingStream::LevelFacts() const
{
    EncodedLevel facts;
    facts.keptRendered = CanDeliverAgain();
    facts.provisional = provisional_;
    // Provisionally, what the rendering shows, so that a song delivered early and one delivered once rendered
    // are judged alike; the two agree but for frames rendered past an end found later.
    facts.limited = provisional_ ? LimitedAt(gainDb_) : Limited();
    facts.hasGain = amplify_;
    facts.gainDb = gainDb_;
    facts.exactGainDb = exactGainDb_;
    facts.loudnessGainDb = loudnessGainDb_;
    return facts;
}

void DecodingStream::StartDelivery()
{
    gain_ = static_cast<float>(std::pow(10.0, gainDb_ / 20.0));
    amplify_ = true;
    if (limiter_) {
        const std::int64_t lookAhead = LookAhead();
        std::vector<float> prime(static_cast<std::size_t>(2 * lookAhead));
        spool_->Read(prime.data(), lookAhead);
        Amplify(prime.data(), lookAhead);
        limiter_->Process(prime.data(), static_cast<std::size_t>(lookAhead));
    }
}

void DecodingStream::Amplify(float* interleaved, std::int64_t frames) const
{
    if (!amplify_)
        return;
    for (std::int64_t i = 0; i < 2 * frames; ++i)
        interleaved[i] *= gain_;
}

namespace {

// The FluidSynth block boundary an event at `frame` is applied at: the nearest one.
std::int64_t BoundaryFor(std::int64_t frame)
{
    constexpr std::int64_t block = SoundFontSynth::BlockFrames;
    return (frame + block / 2) / block * block;
}

} // namespace

// Renders the next frames of the synthesizer. FluidSynth starts voices only at the beginning of one of its
// blocks, so each event goes in at the block boundary nearest to its own frame: none is off by more than
// half a block (32 frames, 0.73 ms), and their order is kept. Between events it renders in one go.
void DecodingStream::RenderInput(float* interleaved, std::int64_t frames)
{
    const std::int64_t first = inputFrame_;
    std::int64_t rendered = 0;
    while (rendered < frames) {
        SkipSilence();
        while (nextEvent_ < song_.events.size() &&
               BoundaryFor(song_.events[nextEvent_].sample) <= inputFrame_) {
            synth_.Apply(song_.events[nextEvent_], song_.sysexData.data());
            ++nextEvent_;
        }
        if (!released_ && BoundaryFor(song_.endSample) <= inputFrame_) {
            synth_.ReleaseAll();
            released_ = true;
        }
        std::int64_t until = first + frames;
        if (nextEvent_ < song_.events.size())
            until = std::min(until, BoundaryFor(song_.events[nextEvent_].sample));
        if (!released_)
            until = std::min(until, BoundaryFor(song_.endSample));
        const std::int64_t count = until - inputFrame_;
        synth_.Render(interleaved + 2 * rendered, static_cast<int>(count));
        rendered += count;
        inputFrame_ += count;
    }
    // The end is found on the synthesizer's two channels, so that a song lasts as long in mono as in stereo.
    WatchTail(interleaved, first, frames);
    if (mono_) {
        for (std::int64_t i = 0; i < frames; ++i) {
            const float mixed = 0.5f * (interleaved[2 * i] + interleaved[2 * i + 1]);
            interleaved[2 * i] = interleaved[2 * i + 1] = mixed;
        }
    }
}

// After the longest silence allowed, the song goes on at its next Note On: every event still to come moves
// that much earlier, and those before the note are applied at once, in their order.
void DecodingStream::SkipSilence()
{
    if (silenceLimitFrames <= 0 || silentRun_ < silenceLimitFrames)
        return;
    auto& events = song_.events;
    std::size_t note = nextEvent_;
    while (note < events.size() && !((events[note].status & 0xF0) == 0x90 && events[note].data2 > 0))
        ++note;
    if (note == events.size() || BoundaryFor(events[note].sample) <= inputFrame_)
        return;
    const std::int64_t shift = events[note].sample - inputFrame_;
    for (std::size_t i = nextEvent_; i < events.size(); ++i)
        events[i].sample -= shift;
    song_.endSample -= shift;
    lastNoteOn_ -= shift;
    silenceSkips.push_back(SilenceSkip{inputFrame_, shift});
    warnings.push_back(SilenceShortened(inputFrame_ - silentRun_, silentRun_ + shift, silentRun_, rate_));
    silentRun_ = 0;
}

// Finds the end of the stream: 200 ms below -80 dBFS after the release, 4 s of it after the last Note On,
// or the cap.
void DecodingStream::WatchTail(const float* interleaved, std::int64_t firstFrame, std::int64_t frames)
{
    for (std::int64_t i = 0; i < frames && !endFrame_; ++i) {
        const std::int64_t frame = firstFrame + i;
        const float peak = std::max(std::fabs(interleaved[2 * i]), std::fabs(interleaved[2 * i + 1]));
        silentRun_ = peak < QuietLevel ? silentRun_ + 1 : 0;
        if (frame < lastNoteOn_)
            continue;
        quietRun_ = peak < QuietLevel ? quietRun_ + 1 : 0;
        const bool released =
            frame + 1 >= song_.endSample + quietFramesToEnd_ && quietRun_ >= quietFramesToEnd_;
        if (released || quietRun_ >= restFrames_ || frame + 1 >= song_.endSample + tailCapFrames_)
            endFrame_ = frame + 1;
    }
}

// A linear fade to zero over the frames before the cap; frames the quiet test ends earlier never get here.
void DecodingStream::FadeAtCap(float* interleaved, std::int64_t firstFrame, std::int64_t frames) const
{
    const std::int64_t capEnd = song_.endSample + tailCapFrames_;
    const std::int64_t fadeStart = capEnd - capFadeFrames_;
    for (std::int64_t i = std::max<std::int64_t>(0, fadeStart - firstFrame); i < frames; ++i) {
        const std::int64_t left = capEnd - (firstFrame + i) - 1; // 0 at the last frame
        const float gain = static_cast<float>(std::max<std::int64_t>(left, 0)) / capFadeFrames_;
        interleaved[2 * i] *= gain;
        interleaved[2 * i + 1] *= gain;
    }
}

// 16-bit with triangular dither; silence (below SilenceLevel) is exactly zero. The dither sequence advances
// on every sample, silent or not, so its noise depends only on the position and never on the signal.
void DecodingStream::ToPcm16(const float* interleaved, std::int64_t frames, std::int16_t* out)
{
    auto next = [this] {
        ditherState_ ^= ditherState_ << 13;
        ditherState_ ^= ditherState_ >> 17;
        ditherState_ ^= ditherState_ << 5;
        return static_cast<float>(ditherState_) * (1.0f / 4294967296.0f);
    };
    for (std::int64_t i = 0; i < 2 * frames; ++i) {
        const float x = interleaved[i];
        const float dither = next() - next();
        if (std::fabs(x) < SilenceLevel) {
            out[i] = 0;
            continue;
        }
        const float scaled = x * 32768.0f + dither;
        out[i] = static_cast<std::int16_t>(std::clamp(std::lrint(scaled), -32768L, 32767L));
    }
    // Mono stays the same signal on both channels, its left one's dither included.
    if (mono_)
        for (std::int64_t i = 0; i < frames; ++i)
            out[2 * i + 1] = out[2 * i];
}

} // namespace quenbrook
