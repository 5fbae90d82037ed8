#pragma once

#include "ByteReader.h"
#include "MidiSong.h"
#include "SmfTrack.h"
#include "WarningList.h"

#include <cstdint>
#include <vector>

namespace quenbrook::smf {

// Reads one MTrk chunk, `trackNumber` counting from 1. Song-wide sysex bodies go straight into `sysexData`,
// texts into `texts`. What cannot be read is warned about and ends the track, never the song.
Track ParseTrack(ByteReader in, int trackNumber, std::vector<std::uint8_t>& sysexData,
                 std::vector<MidiText>& texts, WarningList& warnings);

} // namespace quenbrook::smf
