#pragma once

#include "MidiSong.h"

#include <cstdint>
#include <span>

namespace quenbrook::smf {

// A Standard MIDI File, or an RMID file (RIFF) around one: its header, its chunks and the song they hold.
// Throws MidiFileError naming the problem.
MidiSong ParseMidiContainer(std::span<const std::uint8_t> bytes, int sampleRate);

} // namespace quenbrook::smf
