#pragma once

#include "MidiFile.h"

#include <algorithm>
#include <cstdint>

namespace quenbrook {

// Scales interleaved stereo frames starting at `firstFrame` by the song's fade-out: linear from full at
// its start to silence at its end.
inline void ApplyFadeOut(const FadeOut& fade, float* interleaved, std::int64_t firstFrame,
                         std::int64_t frames)
{
    const std::int64_t span = std::max<std::int64_t>(fade.end - fade.start, 1);
    for (std::int64_t i = std::max<std::int64_t>(0, fade.start - firstFrame); i < frames; ++i) {
        const std::int64_t left = std::max<std::int64_t>(fade.end - (firstFrame + i), 0);
        const float gain = static_cast<float>(left) / static_cast<float>(span);
        interleaved[2 * i] *= gain;
        interleaved[2 * i + 1] *= gain;
    }
}

} // namespace quenbrook
