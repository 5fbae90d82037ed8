/*
 * Finishes a song in a fixed order. First its ReplayGain values are taken from the loudness meter,
 * and the tag is written, or kept back in the result for MP3s. Then a lyrics file is written, and
 * the hidden output is published and the finisher told. Failures in tagging or lyrics only add
 * warnings to the result. A failed publish aborts the finisher. Nothing here throws.
 */
#include "SongConversion.h"

#include "ContainerTagWriter.h"
#include "SyncedLyrics.h"

#include <exception>

namespace quenbrook {
namespace {

// Swallows a failure to build or store the warning, so a noexcept caller is never ended by it.
void Warn(SongResult& result, const char* what, const std::exception& error) noexcept
{
    try {
        result.warnings.push_back(std::string(what) + error.what());
    } catch (...) {
    }
}

} // namespace

void SongConversion::TagAndPublish(const TagChoices& choices, SongResult& result) noexcept
{
    Tag(choices, result);
    // Runs even when tagging failed, since a missing tag costs the file nothing.
    Publish();
}

void SongConversion::Publish() noexcept
{
    try {
        output->file.Publish(output->claim);
        finisher->Tagged();
    } catch (const std::exception& error) {
        // The file stays unpublished and the finisher carries the reason.
        finisher->Abort(error.what());
    }
}

void SongConversion::Tag(const TagChoices& choices, SongResult& result) noexcept
{
    // Without a destination neither tag nor lyrics file is attempted.
    if (!tag || tag->destination.empty())
        return;
    try {
        // Result blocks until every frame added to the meter has been measured.
        const auto loudness = stream->loudness ? stream->loudness->Result() : std::nullopt;
        std::optional<ReplayGain> replayGain;
        if (loudness) {
            // What a player meets is the decoded file, whose peaks a lossy encoding has moved.
            const double peak = finisher->Peaks() ? finisher->Peaks()->sample : loudness->samplePeak;
            replayGain = ReplayGain{loudness->ReplayGainDb(), peak, std::nullopt, std::nullopt};
        }
        result.replayGain = replayGain;
        // The written level is recorded only when a gain could be computed.
        if (replayGain)
            result.written = SongLevel{stream->loudness->BlockEnergies(), replayGain->trackPeak};
        if (choices.writeTags && choices.format != OutputFormat::Mp3) {
            // Written at once: only an MP3's tag waits for its album's values.
            WriteContainerTagsInPlace(stream->destinationFd, tag->destination, choices.format, tag->tags,
                                      replayGain);
        } else if (choices.writeTags) {
            // Deferred: nothing is written now; the result carries the destination, tags, gain and
            // file identity.
            if (choices.deferTags)
                result.deferredTag = DeferredTag{tag->destination, tag->tags, replayGain, tag->file};
            else
                WriteMp3TagInPlace(stream->destinationFd, tag->destination, tag->tags, replayGain);
        }
    } catch (const std::exception& error) {
        Warn(result,
             choices.format == OutputFormat::Mp3 ? "the MP3 has no tags: " : "the file has no tags: ", error);
    }
    // Attempted whether or not the tag above succeeded.
    if (!choices.writeLrc)
        return;
    try {
        // A song without lyrics simply has no lyrics file.
        if (!tag->tags.syncedLyrics.empty())
            WriteLrcBeside(tag->destination, tag->tags.syncedLyrics);
    } catch (const std::exception& error) {
        // The tag and the MP3 are unaffected.
        Warn(result, "no lyrics file: ", error);
    }
}

} // namespace quenbrook
