#include "PartMix.h"

#include "MelodyPart.h"
#include "SongParts.h"
#include "SongTags.h"

#include <algorithm>
#include <map>
#include <set>

namespace quenbrook {
namespace {

std::string PartList(const std::vector<SongPart>& parts)
{
    std::string list;
    for (const SongPart& part : parts)
        list += (list.empty() ? "" : ", ") + std::to_string(part.Number()) + " (" + part.name + ")";
    return list;
}

void WarnUnmatched(MidiSong& song, const PartSelection& selection, const std::vector<SongPart>& parts)
{
    for (const std::string& name : selection.Unmatched(parts))
        song.warnings.push_back("the song has no part \"" + name + "\" (its parts: " + PartList(parts) + ")");
}

std::vector<std::int64_t> SyllableSamples(const MidiSong& song, const std::string& source, int sampleRate)
{
    std::vector<std::int64_t> samples;
    for (const TimedLyric& lyric : CollectSongTags(song.texts, source, sampleRate).syncedLyrics)
        samples.push_back(lyric.milliseconds * sampleRate / 1000);
    return samples;
}

} // namespace

void ApplyPartMix(MidiSong& song, const PartMix& mix, const std::string& source, int sampleRate)
{
    if (mix.Empty())
        return;
    const std::vector<SongPart> parts = SongParts(song);
    if (parts.empty())
        return; // nothing sounds to begin with, and PrepareSong says so

    std::set<int> silenced = mix.mute.Channels(parts);
    WarnUnmatched(song, mix.mute, parts);
    if (!mix.solo.Empty()) {
        const std::set<int> soloed = mix.solo.Channels(parts);
        WarnUnmatched(song, mix.solo, parts);
        for (const SongPart& part : parts)
            if (!soloed.count(part.channel))
                silenced.insert(part.channel);
    }
    if (mix.karaoke) {
        const MelodyFinding melody =
            FindMelodyPart(song, parts, SyllableSamples(song, source, sampleRate), sampleRate);
        // A part named for the tune is left out without a word; one taken from the lyrics is a guess, and
        // one not found leaves the song whole: both are worth a look.
        if (melody.channel)
            silenced.insert(*melody.channel);
        if (!melody.byName)
            song.warnings.push_back("karaoke: " + melody.reason +
                                    (melody.channel ? ", left out" : "; every part is kept"));
    }
    if (std::all_of(parts.begin(), parts.end(),
                    [&](const SongPart& part) { return silenced.count(part.channel); }))
        song.warnings.push_back("the mix leaves no part of the song to hear (its parts: " + PartList(parts) +
                                "); the MP3 is silent");

    std::map<int, double> levels;
    for (const SongPart& part : parts)
        if (!silenced.count(part.channel))
            levels[part.channel] = mix.othersDb.value_or(0);
    for (const PartMix::Level& level : mix.levels) {
        WarnUnmatched(song, level.parts, parts);
        for (const int channel : level.parts.Channels(parts))
            if (levels.count(channel))
                levels[channel] = level.db;
    }
    double loudest = PartMix::LowestLevelDb;
    for (const auto& [channel, db] : levels)
        loudest = std::max(loudest, db);
    for (const auto& [channel, db] : levels)
        if (db < loudest) {
            if (song.channelCutsDb.size() <= static_cast<std::size_t>(channel))
                song.channelCutsDb.resize(static_cast<std::size_t>(channel) + 1, 0.0);
            song.channelCutsDb[static_cast<std::size_t>(channel)] = loudest - db;
        }

    // Note Offs stay: a note off with nothing to end does nothing.
    const auto silencedNoteOn = [&](const MidiEvent& event) {
        return (event.status & 0xF0) == 0x90 && event.data2 > 0 &&
               silenced.count(event.port * 16 + (event.status & 0x0F));
    };
    song.events.erase(std::remove_if(song.events.begin(), song.events.end(), silencedNoteOn),
                      song.events.end());
}

} // namespace quenbrook
