#pragma once

#include <array>
#include <cstdint>

namespace quenbrook {

// A 44-byte RIFF/WAVE header for 16-bit PCM. Both sizes say "unknown" (0xFFFFFFFF): lame stops reading at a
// declared length, and the true length of a song is only known once its tail has died away.
inline std::array<std::uint8_t, 44> StreamingWavHeader(std::uint32_t sampleRate, std::uint16_t channels)
{
    std::array<std::uint8_t, 44> h{};
    auto put32 = [&h](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            h[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    auto put16 = [&h](std::size_t at, std::uint16_t v) {
        h[at] = static_cast<std::uint8_t>(v);
        h[at + 1] = static_cast<std::uint8_t>(v >> 8);
    };
    const std::uint16_t bytesPerFrame = static_cast<std::uint16_t>(channels * 2);
    h[0] = 'R', h[1] = 'I', h[2] = 'F', h[3] = 'F';
    put32(4, 0xFFFFFFFFu);
    h[8] = 'W', h[9] = 'A', h[10] = 'V', h[11] = 'E';
    h[12] = 'f', h[13] = 'm', h[14] = 't', h[15] = ' ';
    put32(16, 16);
    put16(20, 1); // PCM
    put16(22, channels);
    put32(24, sampleRate);
    put32(28, sampleRate * bytesPerFrame);
    put16(32, bytesPerFrame);
    put16(34, 16);
    h[36] = 'd', h[37] = 'a', h[38] = 't', h[39] = 'a';
    put32(40, 0xFFFFFFFFu);
    return h;
}

} // namespace quenbrook
