#pragma once

#include "MidiSong.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace quenbrook {

class MidiFileError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

inline constexpr int DefaultSampleRate = 44100;

// Standard MIDI Files (formats 0, 1, 2; metrical and SMPTE time) and RIFF RMID wrappers. Lenient where the
// intent is clear, bounded by the bytes actually present; throws MidiFileError naming the problem.
MidiSong ParseMidi(std::span<const std::uint8_t> bytes, int sampleRate = DefaultSampleRate);
// Reads and parses a file; the error message starts with the path.
MidiSong ReadMidiFile(const std::string& path, int sampleRate = DefaultSampleRate);
// The bytes of a MIDI file, read as ReadMidiFile reads them: a regular file only (a FIFO or device is
// refused before it is opened), bounded in size; the error message starts with the path.
std::vector<std::uint8_t> ReadMidiBytes(const std::string& path);

} // namespace quenbrook
