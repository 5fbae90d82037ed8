#pragma once

#include "MidiFile.h"

#include <cstdint>
#include <span>

namespace quenbrook {

// Takes what an RMID chunk other than "data" holds into the song: the INFO list's song data
// (MidiSong::rmidInfo) and an embedded SoundFont (MidiSong::embeddedSoundFont). Other chunks are left
// alone; an embedded DLS bank, which FluidSynth cannot play, is a warning.
void ReadRmidChunk(std::span<const std::uint8_t> name, std::span<const std::uint8_t> body, MidiSong& song);

} // namespace quenbrook
