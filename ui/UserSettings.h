#pragma once

#include "OutputFormat.h"
#include "RenderChoices.h"

#include <QString>

#include <string>
#include <vector>

namespace quenbrook {

// What the user chose in the Settings dialog. It lives in the same settings file as the launch counter;
// the command-line converter reads none of it.
struct TUserSettings
{
    QString SoundFont; // empty: the one the program finds itself
    OutputFormat Format = OutputFormat::Mp3;
    // MP3's own choices, given to lame.
    bool ConstantBitrate = false;
    int VbrQuality = 5;    // 0 (best) .. 9 (smallest)
    int BitrateKbps = 128; // one of ConstantBitrates()
    // The other formats' choices, in the ranges of OutputSettings; each format keeps its own.
    double VorbisQuality = OutputSettings{}.vorbisQuality;
    int OpusBitrateKbps = OutputSettings{}.opusBitrateKbps;
    int FlacCompression = OutputSettings{}.flacCompression;
    SampleStorage FlacSamples = OutputSettings{}.flacSamples; // Int16 or Int24
    SampleStorage WavSamples = OutputSettings{}.wavSamples;
    bool EvenLoudness = true;
    double LoudnessTargetLufs = -16;
    int Loops = 0;          // extra passes of a game song's loop; 0: every song as written
    double FadeSeconds = 8; // the fade-out after the last pass
    EffectsMode Effects = EffectsMode::Default; // reverb and chorus
    bool DraftQuality = false;                  // faster rendering, no effects
    bool Stems = false;                         // also one MP3 per part that sounds

    bool operator==(const TUserSettings&) const = default;
};

// The constant bit rates lame takes for MPEG-1 and MPEG-2 layer III, in kbit/s.
const std::vector<int>& ConstantBitrates();

// Reads the user's settings from under `registryKey` (as ReadLaunchCount does). A value that is missing or
// out of range reads as its default.
TUserSettings ReadUserSettings(const QString& registryKey);
// Throws TError when the settings cannot be written.
void WriteUserSettings(const QString& registryKey, const TUserSettings& settings);

// lame's options for the chosen quality: "-V<n>", or "-b <kbps>".
std::vector<std::string> EncoderOptionsFor(const TUserSettings& settings);
// The format and its choices as the engine takes them.
OutputSettings OutputSettingsFor(const TUserSettings& settings);

// The ranges the window offers, the converter's own.
inline constexpr double LowestVorbisQuality = -1;
inline constexpr double HighestVorbisQuality = 10;
inline constexpr int LowestOpusBitrate = 24;
inline constexpr int HighestOpusBitrate = 510;
inline constexpr int HighestFlacCompression = 8;

} // namespace quenbrook
