#pragma once

#include "MidiSong.h"

#include <string>
#include <vector>

namespace quenbrook {

// One part of a song: a synthesizer channel (16 x port + MIDI channel) and what it is called.
struct SongPart
{
    int channel = 0; // 0 for port 0's first channel
    // What a person calls it, 1 for the first channel: the number on a mixer and on stems' file names.
    int Number() const { return channel + 1; }
    // The name of the track that plays it when that track plays nothing else, is not the first (whose name
    // is the song's) and its name is not one a sequencer filled in; else "Drums" on a drum channel, else the
    // General MIDI name of its first program. UTF-8 on one line.
    std::string name;
    // `name` is its track's, not made up from its channel or program.
    bool trackNamed = false;
    bool drums = false;    // the 10th channel of its port
    int program = 0;       // the program in effect at its first note
    int ownerTrack = 0;    // the track with most of its notes, 1 for the file's first; 0 when made up
    std::size_t notes = 0; // Note Ons with a velocity
};

// Every channel of `song` that has a note to play, in channel order. A channel with only controllers or a
// program change is not a part: nothing of it can be heard.
std::vector<SongPart> SongParts(const MidiSong& song);

} // namespace quenbrook
