// The part of the engine that makes a song's stems between the mix's tag and its publication.

#include "AudioEngine.h"

#include "EncoderProcess.h"

#include "DecodingStream.h"
#include "SongFinisher.h"
#include "SoundFontSynth.h"

namespace quenbrook {

StemsPlan AudioEngine::PlanStems(SongConversion& song) const
{
    const DecodingStream& stream = *song.stream;
    StemsPlan plan;
    plan.mix.song = std::move(*song.stemSource);
    plan.mix.silenceSkips = stream.silenceSkips;
    plan.mix.frames = stream.Length() / DecodingStream::BytesPerFrame;
    plan.mix.limit = stream.Limits();
    plan.mix.spooled = stream.Spooled();
    plan.mix.amplify = stream.HasGain();
    plan.mix.gainDb = stream.GainDb();
    plan.mixDestination = song.output->file.Destination();
    if (song.tag && settings_.writeTags) {
        plan.tags = song.tag->tags;
        plan.source = song.tag->source;
        plan.contentHash = song.tag->contentHash;
        plan.replayGain = result_.replayGain;
    }
    plan.levelSteps = song.finisher->LevelSteps();
    plan.effectsPerPart = settings_.stems.effectsPerPart;
    if (settings_.stems.normalised)
        plan.normalisedLufs = settings_.loudnessTarget;
    return plan;
}

// The mix is tagged first (its ReplayGain is the stems' too), its stems made and put in place, and the mix
// published last: a song whose mix is there has all its stems.
void AudioEngine::FinishTagging(SongConversion& song)
{
    const TagChoices choices{settings_.writeTags, settings_.writeLrc, settings_.deferTags,
                             settings_.output.format};
    if (!song.stemSource && !song.stems)
        return song.TagAndPublish(choices, result_);
    // A song that fails here was tagged already; an album must not wait to tag a file never published.
    const auto fail = [&](const std::string& why) {
        result_.deferredTag.reset();
        song.finisher->Abort(why);
    };
    if (!song.stems) {
        song.Tag(choices, result_);
        try {
            const StemsConversion::EncoderStart start = [this, &song](int fd, std::string& error) {
                std::vector<std::string> arguments = song.encoderOptions;
                arguments.push_back("-");
                arguments.push_back(EncoderProcess::OutputPath);
                return StartEncoder(arguments, fd, error);
            };
            song.stems = std::make_unique<StemsConversion>(PlanStems(song), *synth_, start);
        } catch (const std::exception& error) {
            song.stemSource.reset();
            return fail(std::string("stems: ") + error.what());
        }
        song.stemSource.reset();
    }
    song.stems->Step();
    if (song.stems->Failed())
        return fail(song.stems->Error());
    if (!song.stems->Ready())
        return;
    try {
        song.stems->Publish();
    } catch (const std::exception& error) {
        return fail(error.what());
    }
    song.Publish();
}

} // namespace quenbrook
