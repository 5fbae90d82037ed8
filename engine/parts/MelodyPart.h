#pragma once

#include "SongParts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quenbrook {

// The part that carries a song's tune, for a karaoke mix that leaves it out.
struct MelodyFinding
{
    std::optional<int> channel; // none: the song does not tell
    // How it was found ("its track is named Melody"), or why it could not be ("the song has no lyrics and no
    // track named ..."), for a person to read.
    std::string reason;
    bool byName = false; // found by its track's name rather than guessed from the lyrics
};

// A part whose own track is named for the tune (Melody, Vocal, Voice, Lead, ...: one name, or the name
// that says it most clearly); else the melodic part whose notes fall best on the lyric syllables, at
// `syllableSamples`, when one does so clearly. Drums never carry the tune.
MelodyFinding FindMelodyPart(const MidiSong& song, const std::vector<SongPart>& parts,
                             const std::vector<std::int64_t>& syllableSamples, int sampleRate);

} // namespace quenbrook
