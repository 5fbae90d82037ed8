#include "SongPreparation.h"

#include "LoopPoints.h"
#include "SilenceLimits.h"

#include <cmath>

namespace quenbrook {

PlayableSong PrepareSong(const std::string& source, const Playback& playback, int sampleRate)
{
    PlayableSong playable{ReadMidiFile(source, sampleRate), 0};
    PlayLoops(playable.song, playback.loops, std::llround(playback.fadeSeconds * sampleRate));
    const auto limits = SilenceLimits::ForSampleRate(sampleRate, playback.keepSilence);
    LimitSilence(playable.song, limits, sampleRate);
    playable.silenceLimitFrames = limits.gapFrames;
    return playable;
}

} // namespace quenbrook
