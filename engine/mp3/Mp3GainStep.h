#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quenbrook {

// One step of an MP3's global gain: 2^(1/4) in amplitude, 20 log10(2^(1/4)) dB.
inline constexpr double Mp3GainStepDb = 1.5051499783199;

// Raises (steps > 0) or lowers the level of the MP3 open read-write on `fd` by `steps` times
// Mp3GainStepDb, losslessly: every audio granule's global_gain moves by `steps`, so the decoded audio is
// the old one times exactly 2^(steps/4). Frame CRCs and lame's Info tag (its gain, ReplayGain, peak and
// both CRCs) are kept true. Everything is checked before anything is written: when it throws
// (std::runtime_error with a reason for a person, naming `name`), the file is unchanged.
void StepMp3Gain(int fd, int steps, const std::string& name);

// What lame's Info tag in an MP3 says, beside what the bytes it describes say: a tag is true when each
// stored CRC equals the computed one.
struct LameTagState
{
    bool present = false;
    std::uint16_t storedMusicCrc = 0;
    std::uint16_t computedMusicCrc = 0;
    std::uint16_t storedTagCrc = 0;
    std::uint16_t computedTagCrc = 0;
    int mp3GainSteps = 0;
    bool radioGainSet = false;
    int radioGainTenthsDb = 0;
    std::uint32_t peak = 0; // 1 << 23 is full scale; 0 when lame did not measure it
};

// Reads the Info tag of an MP3 held in `file`. Throws std::runtime_error naming `name` when the frames
// cannot be read.
LameTagState ReadLameTag(const std::vector<std::uint8_t>& file, const std::string& name);

} // namespace quenbrook
