#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace quenbrook {

// The most a song's own SoundFont may take in memory once FluidSynth has loaded it: its sample data as
// FluidSynth keeps it, an SF3's samples decoded. General MIDI banks of good quality (FluidR3 is 141 MiB)
// fit; an SF3 that decodes to gigabytes does not. Every parallel job may hold one such font.
inline constexpr std::uint64_t SongSoundFontBudget = 256ull << 20;

struct SoundFontCheck
{
    // Why the bank must not be loaded, worded to follow "its SoundFont" ("has a modulator aimed at
    // generator 105, which does not exist"); empty when it may be loaded.
    std::string refusal;
    // What it takes in memory once loaded (its sample data, decoded, and its zones); 0 when refused.
    std::uint64_t loadedBytes = 0;

    bool Accepted() const { return refusal.empty(); }
};

// Walks a whole "RIFF sfbk" form before FluidSynth 2.3.1 sees it and refuses what that loader lets through
// into memory it does not own or into more memory than `budget`: chunks beyond their parents, lists and
// indices past their ends, modulators aimed at generators that do not exist, generators that index past
// their lists, samples and loops past their data, and samples that decode to more than the budget.
SoundFontCheck CheckSoundFont(std::span<const std::uint8_t> bank, std::uint64_t budget = SongSoundFontBudget);

// The same for a SoundFont file, read through a read-only mapping. The refusal names no file.
SoundFontCheck CheckSoundFontFile(const std::string& path, std::uint64_t budget = SongSoundFontBudget);

} // namespace quenbrook
