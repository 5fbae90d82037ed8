#pragma once

#include "InProcessEncoder.h"

struct OggOpusEnc;
struct OggOpusComments;

namespace quenbrook {

// Ogg Opus by libopusenc at a bit rate (variable around it), written into an open descriptor from its first
// byte through libopusenc's callbacks. Opus itself runs at 48 kHz; audio at another rate is resampled by
// libopusenc and the header keeps the original rate. A fixed serial number makes two runs write the same
// bytes (one stream a file: it cannot clash).
class OpusFileEncoder final : public InProcessEncoder
{
  public:
    static constexpr int SerialNumber = 0x51424B02;
    // Throws std::runtime_error naming `name` when the encoder cannot be set up.
    OpusFileEncoder(int fd, const std::string& name, int bitrateKbps, int sampleRate, int channels);
    ~OpusFileEncoder() override;

  private:
    void Write(const std::int16_t* samples, std::int64_t frames) override;
    void Close() override;
    void Drop() noexcept override;
    static int WritePage(void* self, const unsigned char* data, int length);
    static int CloseFile(void* self);

    int fd_;
    OggOpusComments* comments_ = nullptr;
    OggOpusEnc* encoder_ = nullptr;
    std::string writeError_;
};

} // namespace quenbrook
