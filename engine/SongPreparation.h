#pragma once

#include "MidiFile.h"
#include "PartMix.h"

#include <cstdint>
#include <string>

namespace quenbrook {

// How a song is to be played, of the engine's settings.
struct Playback
{
    int loops = 0;            // extra passes of a game song's loop
    double fadeSeconds = 8;   // the fade into the pass after the last
    bool keepSilence = false; // keep silences of over a minute inside the song
    bool gameLoop = false;    // the loop laid out for a game engine to repeat, its points in the tags
    PartMix mix;              // parts silenced or at levels of their own
};

// A song as it will be heard: read from its file, its loops laid out and its silences limited (the
// silence rules see what will be heard, so they run after the loops), and the longest silence the stream
// itself may still let pass (0: any).
struct PlayableSong
{
    MidiSong song;
    std::int64_t silenceLimitFrames = 0;
    // The SHA-256 of the very bytes the song was read from (SourceIdentity.h).
    std::string contentHash;
};

// The one way from a file to a song to render, for a conversion, an album's measurement and a length
// estimate alike. Throws std::runtime_error naming the file when it cannot be read.
PlayableSong PrepareSong(const std::string& source, const Playback& playback, int sampleRate);

} // namespace quenbrook
