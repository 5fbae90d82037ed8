#pragma once

#include <string>

namespace quenbrook {

// The peaks of an MP3 as a player decodes it (1.0 = full scale): its largest sample, for the ReplayGain
// peak tag, and its true peak (four times oversampled), which the loudness ceiling is about.
struct DecodedPeaks
{
    double sample = 0;
    double truePeak = 0;
};

// Throws std::runtime_error naming the file when it cannot be decoded.
DecodedPeaks MeasureDecodedPeaks(const std::string& path);

} // namespace quenbrook
