#pragma once

#include "MidiSong.h"
#include "PartSelection.h"

#include <optional>
#include <string>
#include <vector>

namespace quenbrook {

// How the parts of every song are mixed: some silenced, the others at levels of their own. A default
// PartMix plays each song as written.
struct PartMix
{
    PartSelection mute; // silenced
    PartSelection solo; // when given, every other part is silenced
    struct Level
    {
        PartSelection parts;
        double db = 0;
    };
    std::vector<Level> levels;      // a part's level; of two naming the same part, the later counts
    std::optional<double> othersDb; // the level of every part no Level names
    bool karaoke = false;           // the melody silenced (FindMelodyPart)

    static constexpr double LowestLevelDb = -60;
    static constexpr double HighestLevelDb = 20;

    bool Empty() const { return mute.Empty() && solo.Empty() && levels.empty() && !othersDb && !karaoke; }
};

// Mixes `song` as `mix` says. A silenced part loses its Note Ons, so that nothing of it sounds, its reverb
// and chorus neither. The levels are relative, as every song is brought to its loudness afterwards: the
// loudest part plays as written and the others that much quieter (MidiSong::channelCutsDb). Adds a
// warning for every part named that the song does not have, and for a karaoke mix, which part it left out
// or why it could not tell, and one listing the song's parts when the mix leaves nothing of it to hear (it
// converts, silent, as a song without notes does). `source` and `sampleRate` place the lyrics of a karaoke
// file.
void ApplyPartMix(MidiSong& song, const PartMix& mix, const std::string& source, int sampleRate);

} // namespace quenbrook
