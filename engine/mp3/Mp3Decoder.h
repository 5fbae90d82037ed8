#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace quenbrook {

// Decodes the MP3 as a player does and hands over its samples block by block as floats, channels
// interleaved. Floats keep what goes beyond full scale, which a player without headroom clips: encoding
// moves the peaks, so these are the peaks a player's clipping prevention needs. Throws
// std::runtime_error naming the file when it cannot be decoded.
void DecodeMp3(const std::string& path,
               const std::function<void(const float* samples, std::size_t count, int channels)>& take);

} // namespace quenbrook
