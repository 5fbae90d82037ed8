#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace quenbrook {

// The sound-set mode a song puts the synthesizer in. It decides what bank select MSB 127 means: a drum kit
// under XG, a melodic variation bank under GS.
enum class SynthMode {
    Unset, // the song sent no reset; MSB 127 stays a drum kit, as XG songs that omit XG System On expect
    Gm,
    Gs,
    Xg,
};

// What one system exclusive message does beyond what FluidSynth handles itself.
struct SysExEffect
{
    std::optional<SynthMode> mode;     // a GM On, GS Reset or XG System On
    std::optional<double> masterLevel; // a master volume, 0 (silent) to 1 (full)
    // A GS "use for rhythm part" (40 1x 15): the part's channel (0..15), and whether it now plays drums.
    std::optional<int> rhythmPartChannel;
    bool rhythmPartDrums = false;
};

// Reads a SysEx body (without F0 and F7). Any device ID counts: a song addressed to another unit still
// says which mode it was written for.
SysExEffect ReadSysEx(const std::uint8_t* body, std::size_t length);

} // namespace quenbrook
