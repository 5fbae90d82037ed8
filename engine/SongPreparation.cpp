#include "SongPreparation.h"

#include "LoopPoints.h"
#include "SilenceLimits.h"
#include "SourceIdentity.h"

#include <algorithm>
#include <cmath>

namespace quenbrook {
namespace {

// Shortening less than this off a looped song is no news.
constexpr std::int64_t LongSilenceSeconds = 60;

// A note-on with a velocity: a note that sounds. Controllers, programs and system exclusive make no sound.
bool SoundsANote(const MidiEvent& event)
{
    return (event.status & 0xF0) == 0x90 && event.data2 != 0;
}

} // namespace

PlayableSong PrepareSong(const std::string& source, const Playback& playback, int sampleRate)
{
    const std::vector<std::uint8_t> bytes = ReadMidiBytes(source);
    PlayableSong playable;
    try {
        playable.song = ParseMidi(bytes, sampleRate);
    } catch (const MidiFileError& error) {
        throw MidiFileError(source + ": " + error.what());
    }
    playable.contentHash = ContentHash(bytes);
    MidiSong& song = playable.song;
    // A valid file may hold nothing to play; it converts, but nobody should find a silent MP3 unexplained.
    if (std::none_of(song.events.begin(), song.events.end(), SoundsANote))
        song.warnings.push_back("the song has no notes; the MP3 is silent");
    // Before the silence rules, which then see only the parts that are heard.
    ApplyPartMix(song, playback.mix, source, sampleRate);
    if (playback.gameLoop && LayOutGameLoop(song)) {
        // The loop's points are frames of the song as written: no silence may move them.
        return playable;
    }
    const bool looped = PlayLoops(song, playback.loops, std::llround(playback.fadeSeconds * sampleRate));
    const std::int64_t laidOutEnd = song.endSample;
    const std::size_t warningsBefore = song.warnings.size();
    const auto limits = SilenceLimits::ForSampleRate(sampleRate, playback.keepSilence);
    LimitSilence(song, limits, sampleRate);
    // A loop that is silent, or mostly so, would otherwise repeat its silence for hours: the rules shorten
    // it in every pass, and one warning says so instead of one for each pass.
    if (looped && (song.warnings.size() > warningsBefore ||
                   laidOutEnd - song.endSample >= LongSilenceSeconds * sampleRate)) {
        song.warnings.resize(warningsBefore);
        song.warnings.push_back("with its loop repeated the song would last " +
                                DurationText(laidOutEnd, sampleRate) +
                                "; its silences are shortened as any song's are, to about " +
                                DurationText(song.endSample, sampleRate) + " in all");
    }
    playable.silenceLimitFrames = limits.gapFrames;
    return playable;
}

} // namespace quenbrook
