#pragma once

#include "MidiFile.h"

#include <cstdint>
#include <string>

namespace quenbrook {

// The rest a song keeps after its sound has died away, when its End of Track comes later.
inline constexpr int RestAfterSoundSeconds = 4;

// How much silence a song may hold, told from its events alone: a note sounds from its Note On until its
// Note Off and the sustain or sostenuto pedal let it go. Percussion (channel 10) counts as released at once,
// since drum sounds end by themselves and drum parts often send no Note Off. Everything else a file can do
// to a note (controller resets, GM/GS/XG resets) counts as holding it, so the estimate errs towards sound.
struct SilenceLimits
{
    // Rest kept after the last note is released, when End of Track comes later.
    std::int64_t restFrames = 0;
    // The longest stretch without a held note inside a song; longer ones are shortened to it. 0: no limit.
    std::int64_t gapFrames = 0;

    static SilenceLimits ForSampleRate(int sampleRate, bool keepLongGaps)
    {
        return SilenceLimits{std::int64_t{RestAfterSoundSeconds} * sampleRate,
                             keepLongGaps ? 0 : 60LL * sampleRate};
    }
};

// Brings the song's end to at most `restFrames` after its last note is released and shortens every longer
// silent stretch (the time from the release of every note to the next Note On) to `gapFrames`: the events
// after it come that much earlier. A shortened stretch is reported in song.warnings. A fade-out (a looped
// song's) that the new end comes before is dropped: the song ends as any song does.
void LimitSilence(MidiSong& song, const SilenceLimits& limits, int sampleRate);

// "2 h 5 min", "5 min 3 s", "12 s"
std::string DurationText(std::int64_t frames, int sampleRate);

// "a silence of 5 min 3 s at 1:20 is shortened to 1 min 0 s"
std::string SilenceShortened(std::int64_t startFrame, std::int64_t frames, std::int64_t keptFrames,
                             int sampleRate);

} // namespace quenbrook
