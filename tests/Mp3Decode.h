#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Decodes an MP3 with mpg123 into interleaved 16-bit stereo at 44100 Hz. Empty when it cannot be decoded.
std::vector<std::int16_t> DecodeMp3(const std::string& path);

inline double Seconds(const std::vector<std::int16_t>& stereo)
{
    return stereo.size() / 2.0 / 44100.0;
}

// Samples at the 16-bit limits.
std::size_t ClippedSamples(const std::vector<std::int16_t>& samples);
int PeakOf(const std::vector<std::int16_t>& samples);
