#pragma once

#include <string>

namespace quenbrook {

// The largest sample of the MP3 as a decoder plays it (1.0 = full scale; a decoder without headroom clips
// what goes beyond). Encoding moves the peaks, so this is what a player's clipping prevention needs, not
// the peak of the audio that went in. Throws std::runtime_error naming the file when it cannot be decoded.
double DecodedMp3Peak(const std::string& path);

} // namespace quenbrook
