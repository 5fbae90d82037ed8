#pragma once

#include "AudioDecodeSession.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

struct mpg123_handle_struct;

namespace quenbrook {

// Decodes an MP3 as a player does, a slice at a time, from a file already open: the file is read through
// a duplicate of its descriptor from its first byte and never opened by name, so whatever someone puts
// under the name meanwhile (a link, a pipe) is never read. Samples come as floats, channels interleaved:
// floats keep what goes beyond full scale, which a player without headroom clips, and encoding moves the
// peaks, so these are the peaks a player's clipping prevention needs.
class Mp3DecodeSession final : public AudioDecodeSession
{
  public:
    // `name` is only for messages. Throws std::runtime_error naming it when decoding cannot start.
    Mp3DecodeSession(int fd, std::string name);
    ~Mp3DecodeSession() override;
    Mp3DecodeSession(const Mp3DecodeSession&) = delete;
    Mp3DecodeSession& operator=(const Mp3DecodeSession&) = delete;

    // Decodes up to `maxSamples` more samples (all channels counted) into `take`; true once the end of the
    // MP3 has been reached. Throws std::runtime_error naming the file when it cannot be decoded.
    bool Decode(std::size_t maxSamples, const DecodedBlock& take) override;
    // The samples decoded so far, all channels counted, and how many the whole MP3 holds when its header
    // says (0 when unknown).
    std::size_t Decoded() const override { return decoded_; }
    std::size_t Expected() const override { return expected_; }

  private:
    std::string name_;
    int fd_ = -1;
    mpg123_handle_struct* handle_ = nullptr;
    int channels_ = 0;
    bool done_ = false;
    std::size_t decoded_ = 0;
    std::size_t expected_ = 0;
};

// The whole MP3 named by `path` (opened without following a link in its last part). For tests and tools.
void DecodeMp3(const std::string& path, const DecodedBlock& take);

} // namespace quenbrook
