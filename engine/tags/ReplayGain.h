#pragma once

#include <optional>

namespace quenbrook {

// What a player needs to play a song at the reference loudness, as the tags carry it.
struct ReplayGain
{
    double trackGainDb = 0; // add this to reach the reference loudness
    double trackPeak = 0;   // the largest sample, 1.0 = full scale
    // The same for the album the song belongs to, when it was converted as one.
    std::optional<double> albumGainDb;
    std::optional<double> albumPeak;
};

} // namespace quenbrook
