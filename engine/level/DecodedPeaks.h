#pragma once

#include "AudioDecodeSession.h"
#include "OutputFormat.h"
#include "TruePeakMeter.h"

#include <memory>
#include <string>
#include <vector>

namespace quenbrook {

// The peaks of an MP3 as a player decodes it (1.0 = full scale): its largest sample, for the ReplayGain
// peak tag, and its true peak (four times oversampled), which the loudness ceiling is about.
struct DecodedPeaks
{
    double sample = 0;
    double truePeak = 0;
};

// Measures those peaks a slice at a time, through the open file (see Mp3DecodeSession, FileEncoders.h), so
// that a caller can stay responsive and stop at any slice.
class DecodedPeaksMeter
{
  public:
    // Throws std::runtime_error naming the file when it cannot be decoded.
    DecodedPeaksMeter(int fd, const std::string& name, OutputFormat format = OutputFormat::Mp3);
    // Decodes about `maxFrames` more; true once the whole MP3 has been measured. Throws as above.
    bool Measure(std::size_t maxFrames);
    DecodedPeaks Peaks() const;
    // How far the measurement has come, 0 to 1 (0 while the length is unknown).
    double Done() const;

  private:
    std::unique_ptr<AudioDecodeSession> session_;
    TruePeakMeter truePeak_;
    float sample_ = 0;
    std::vector<float> stereo_;
};

} // namespace quenbrook
