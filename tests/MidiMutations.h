#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quenbrook {

// Damage as a disk, a download or a careless editor deals it: one bit flipped, or one byte overwritten
// with another value. Deterministic for a seed on every platform (its own generator, no <random>
// distributions), so a figure measured once can be measured again.
class MidiMutations
{
  public:
    explicit MidiMutations(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}

    std::vector<std::uint8_t> Next(const std::vector<std::uint8_t>& original)
    {
        std::vector<std::uint8_t> bytes = original;
        if (bytes.empty())
            return bytes;
        const std::size_t at = static_cast<std::size_t>(Draw() % bytes.size());
        if (Draw() % 2 == 0)
            bytes[at] ^= static_cast<std::uint8_t>(1u << (Draw() % 8));
        else
            bytes[at] = static_cast<std::uint8_t>(bytes[at] + 1 + Draw() % 255); // any other value
        return bytes;
    }

  private:
    // splitmix64
    std::uint64_t Draw()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

} // namespace quenbrook
