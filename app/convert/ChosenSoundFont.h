#pragma once

#include <cstdint>
#include <string>

namespace quenbrook::cli {

// The SoundFont a run renders with, as the file it resolves to: default-GM.sf2 is a link that another
// General MIDI package can point at a font many times the size.
struct ChosenSoundFont
{
    std::string path;        // links followed; as given when it cannot be resolved
    std::uint64_t bytes = 0; // that file's size; 0 when it cannot be read
    std::string name;        // its INAM (the bank's own name), printable ASCII; empty when it has none
};

ChosenSoundFont DescribeSoundFont(const std::string& soundFont);

// "SoundFont: Fluid R3 GM (FluidR3_GM.sf2, 148 MB)", or without the bank's name when it has none.
std::string SoundFontSummary(const ChosenSoundFont& font);

// The bank's name from the INFO list at the start of a SoundFont file; empty when there is none.
std::string SoundFontBankName(const std::string& path);

} // namespace quenbrook::cli
