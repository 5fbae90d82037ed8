/*
 * Measures a written file's largest sample and its true peak by decoding it in slices. MP3 goes
 * through Mp3DecodeSession and the other formats through DecodeWrittenFile. Each decoded block
 * raises the running sample maximum and feeds stereo frames to the true-peak meter.
 */
#include "DecodedPeaks.h"

#include "FileEncoders.h"
#include "Mp3Decoder.h"

#include <algorithm>
#include <cmath>

namespace quenbrook {

DecodedPeaksMeter::DecodedPeaksMeter(int fd, const std::string& name, OutputFormat format)
    : session_(format == OutputFormat::Mp3 ? std::make_unique<Mp3DecodeSession>(fd, name)
                                           : DecodeWrittenFile(fd, name))
{
}

bool DecodedPeaksMeter::Measure(std::size_t maxFrames)
{
    // maxFrames is passed as a sample budget for two channels.
    return session_->Decode(2 * maxFrames, [this](const float* samples, std::size_t count, int channels) {
        for (std::size_t i = 0; i < count; ++i)
            sample_ = std::max(sample_, std::fabs(samples[i]));
        if (channels == 2) {
            truePeak_.Add(samples, static_cast<std::int64_t>(count / 2));
            return;
        }
        // One channel (or more than two, which we never write) is measured as that channel on both sides.
        const auto frames = count / static_cast<std::size_t>(std::max(channels, 1));
        stereo_.resize(2 * frames);
        for (std::size_t i = 0; i < frames; ++i)
            stereo_[2 * i] = stereo_[2 * i + 1] = samples[i * static_cast<std::size_t>(channels)];
        truePeak_.Add(stereo_.data(), static_cast<std::int64_t>(frames));
    });
}

DecodedPeaks DecodedPeaksMeter::Peaks() const
{
    // The true peak is never reported below the largest sample.
    return DecodedPeaks{sample_, std::max<double>(truePeak_.Peak(), sample_)};
}

double DecodedPeaksMeter::Done() const
{
    // Without an expected length the progress stays 0, and decoding more than expected is capped
    // at 1.
    if (session_->Expected() == 0)
        return 0;
    return std::min(1.0,
                    static_cast<double>(session_->Decoded()) / static_cast<double>(session_->Expected()));
}

} // namespace quenbrook
