#pragma once

#include "LoudnessMeter.h"
#include "Mp3TagWriter.h"
#include "ReplayGain.h"
#include "SongTags.h"

#include <optional>
#include <string>
#include <vector>

namespace quenbrook {

// A song's loudness as gating blocks (LoudnessMeter::BlockEnergies), so that several songs can be measured
// together, and its peak (1.0 = full scale).
struct SongLevel
{
    std::vector<double> blockEnergies;
    double peak = 0;
};

// A tag kept back when the stream was freed, so that values known only later (an album's) can go in with it.
struct DeferredTag
{
    std::string destination;
    SongTags tags;
    std::optional<ReplayGain> replayGain;
    std::optional<FileIdentity> file; // the file the encoder wrote, when it was handed over open
};

// Everything one song's conversion came to, in one value: filled while the song converts and complete once
// its stream is freed; it belongs to that song until the next stream is created.
struct SongResult
{
    std::string error;                     // why it failed, for a person; empty when nothing failed
    std::vector<std::string> warnings;     // what a person should know although it converted
    std::optional<TrackLoudness> loudness; // of the whole song; only measured when the MP3 is tagged
    std::optional<ReplayGain> replayGain;  // what the MP3 was (or, deferred, will be) tagged with
    std::optional<SongLevel> written;      // the MP3 as written: its loudness blocks and its decoded peak
    std::optional<DeferredTag> deferredTag;
    double encoderCpuSeconds = 0;     // the encoder process's user and system time
    int silentNotes = 0;              // notes the SoundFont has no sound for (a warning names them)
    bool encoderDiedOfSignal = false; // it did not convert because its encoder was ended by a signal
    std::size_t stems = 0;            // stems written beside the MP3, into `stemsFolder`
    std::string stemsFolder;
};

} // namespace quenbrook
