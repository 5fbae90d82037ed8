#include "DecodedPeaks.h"

#include "Mp3Decoder.h"
#include "TruePeakMeter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quenbrook {

DecodedPeaks MeasureDecodedPeaks(const std::string& path)
{
    TruePeakMeter truePeak;
    float sample = 0;
    std::vector<float> stereo;
    DecodeMp3(path, [&](const float* samples, std::size_t count, int channels) {
        for (std::size_t i = 0; i < count; ++i)
            sample = std::max(sample, std::fabs(samples[i]));
        if (channels == 2) {
            truePeak.Add(samples, static_cast<std::int64_t>(count / 2));
            return;
        }
        // One channel (or more than two, which we never write) is measured as that channel on both sides.
        const auto frames = count / static_cast<std::size_t>(std::max(channels, 1));
        stereo.resize(2 * frames);
        for (std::size_t i = 0; i < frames; ++i)
            stereo[2 * i] = stereo[2 * i + 1] = samples[i * static_cast<std::size_t>(channels)];
        truePeak.Add(stereo.data(), static_cast<std::int64_t>(frames));
    });
    return DecodedPeaks{sample, std::max<double>(truePeak.Peak(), sample)};
}

} // namespace quenbrook
