#pragma once

#include "InProcessEncoder.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>

namespace quenbrook {

// Ogg Vorbis by libvorbisenc at a quality (oggenc's -q scale), written page by page into an open
// descriptor from its first byte. The logical stream has a fixed serial number, so that two runs over the
// same song write the same bytes; each file holds one stream only, where a fixed number can never clash.
class VorbisEncoder final : public InProcessEncoder
{
  public:
    static constexpr int SerialNumber = 0x51424B01;
    // Throws std::runtime_error naming `name` when the encoder cannot be set up.
    VorbisEncoder(int fd, const std::string& name, double quality, int sampleRate, int channels);
    ~VorbisEncoder() override;

  private:
    void Write(const std::int16_t* samples, std::int64_t frames) override;
    void Close() override;
    void Drop() noexcept override;
    void WritePages(bool flush);

    int fd_;
    int channels_;
    bool open_ = false;
    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
};

} // namespace quenbrook
