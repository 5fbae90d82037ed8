#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace quenbrook {

// Ports beyond this are refused: 16 ports of 16 channels is all FluidSynth can address.
inline constexpr int MaxPorts = 16;

// The port a meta event puts its track's later events on, if it is one that does: the MIDI Port meta event
// (FF 21, one byte) or a device name (FF 09) of "A" to "D" or "Port 1" to "Port 4".
std::optional<std::uint8_t> PortOfMetaEvent(std::uint8_t type, std::span<const std::uint8_t> body);

struct MidiSong;

// Numbers the ports the song's events use from 0 up, in order, and sets MidiSong::ports: a song that puts
// everything on port 2 is a one-port song, and plays exactly as one.
void CompactPorts(MidiSong& song);

} // namespace quenbrook
