#pragma once

#include "AudioDecodeSession.h"

#include <string>
#include <vector>

struct sf_private_tag;

namespace quenbrook {

// A file libsndfile reads (Ogg Vorbis, Ogg Opus, FLAC, WAV) decoded through a duplicate of an open
// descriptor, from its first byte: the name is never opened.
class SndfileDecodeSession final : public AudioDecodeSession
{
  public:
    // Throws std::runtime_error naming `name` when the file cannot be decoded.
    SndfileDecodeSession(int fd, std::string name);
    ~SndfileDecodeSession() override;
    SndfileDecodeSession(const SndfileDecodeSession&) = delete;
    SndfileDecodeSession& operator=(const SndfileDecodeSession&) = delete;

    bool Decode(std::size_t maxSamples, const DecodedBlock& take) override;
    std::size_t Decoded() const override { return decoded_; }
    std::size_t Expected() const override { return expected_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }

  private:
    std::string name_;
    int fd_ = -1;
    sf_private_tag* file_ = nullptr;
    int channels_ = 0;
    int sampleRate_ = 0;
    std::size_t decoded_ = 0;
    std::size_t expected_ = 0;
    std::vector<float> buffer_;
};

} // namespace quenbrook
