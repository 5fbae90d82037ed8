#pragma once

#include "TempDir.h"

#include <cstdint>
#include <string>
#include <vector>

// What tests of MP3 frames feed the real lame: three seconds of chords under a swell, different in the two
// channels, peaking near -8 dBFS, at 44.1 kHz.
inline constexpr int ChordRate = 44100;
inline constexpr int ChordFrames = 3 * ChordRate;
void WriteChordWav(const std::string& path);

// The MP3 lame (from PATH) makes of the chords with `options`, written as lame.mp3 in `dir`.
std::vector<std::uint8_t> EncodeChords(const TempDir& dir, const std::vector<std::string>& options);

std::vector<std::uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
