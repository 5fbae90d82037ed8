#pragma once

#include "InProcessEncoder.h"
#include "OutputFormat.h"

struct sf_private_tag;

namespace quenbrook {

// WAV and FLAC written by libsndfile into an open descriptor (sf_open_fd; libsndfile seeks back to fill in
// the WAV's sizes and FLAC's STREAMINFO at the end). The file starts at the descriptor's first byte.
class SndfileEncoder final : public InProcessEncoder
{
  public:
    // Throws std::runtime_error naming `name` when libsndfile refuses the format or the descriptor.
    SndfileEncoder(int fd, const std::string& name, const OutputSettings& settings, int sampleRate,
                   int channels, const std::optional<LoopRegion>& loop = std::nullopt);
    ~SndfileEncoder() override;

  private:
    void Write(const std::int16_t* samples, std::int64_t frames) override;
    void Close() override;
    void Drop() noexcept override;

    sf_private_tag* file_ = nullptr;
};

} // namespace quenbrook
