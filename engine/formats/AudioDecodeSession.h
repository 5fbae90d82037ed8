#pragma once

#include <cstddef>
#include <functional>

namespace quenbrook {

// Decoded samples as floats, channels interleaved.
using DecodedBlock = std::function<void(const float* samples, std::size_t count, int channels)>;

// A written file decoded as a player does, a slice at a time, through its open descriptor.
class AudioDecodeSession
{
  public:
    virtual ~AudioDecodeSession() = default;
    // Decodes up to `maxSamples` more samples (all channels counted) into `take`; true once the end has
    // been reached. Throws std::runtime_error naming the file when it cannot be decoded.
    virtual bool Decode(std::size_t maxSamples, const DecodedBlock& take) = 0;
    // The samples decoded so far and how many the whole file holds (0 when unknown), all channels counted.
    virtual std::size_t Decoded() const = 0;
    virtual std::size_t Expected() const = 0;
};

} // namespace quenbrook
