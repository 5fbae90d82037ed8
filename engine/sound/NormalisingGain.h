#pragma once

#include <optional>

namespace quenbrook {

// Where the gain stops: the decoded MP3's true peak stays at or below -1 dBTP.
inline constexpr double TruePeakCeilingDb = -1.0;
// How far below the ceiling the audio given to the encoder aims, for what encoding adds to the peaks.
// A song whose MP3 is checked after encoding (and encoded again, quieter, when it passes the ceiling) aims
// close to it; an album's song, which is not kept to be encoded again, leaves room for the most our songs
// were seen to overshoot at any quality (docs/decisions.md).
inline constexpr double CheckedEncoderMarginDb = 0.25;
inline constexpr double EncoderOvershootDb = 0.5;

// The one gain that brings a song (or an album) of `integratedLufs` to `targetLufs`, lowered where that
// would lift the true peak (1.0 = full scale) past the ceiling less `marginDb`. Audio with no measurable
// loudness keeps its level unless its peaks forbid it.
double NormalisingGainDb(std::optional<double> integratedLufs, double truePeak, double targetLufs,
                         double marginDb = EncoderOvershootDb);

// A song encoded at a provisional gain, chosen before the whole song had been heard, and what the whole song
// then called for.
struct ProvisionalLevel
{
    double provisionalGainDb = 0;         // what it was encoded at
    double exactGainDb = 0;               // what NormalisingGainDb gives for the whole song
    std::optional<double> loudnessGainDb; // what its loudness alone asks for; none when it has none
    // The true peak of its MP3 as written; none before it is encoded, when only what the rendering rules
    // out is asked.
    std::optional<double> decodedTruePeakDb;
};
// How far a level step may leave a song from its exact gain: within the ±1 LU a song may miss its target by.
inline constexpr double MaxStepErrorDb = 0.8;
// Raising an MP3 also raises what the encoder left out as inaudible at the level it was encoded at: a few
// decibels are far within its margins, more is encoded again instead.
inline constexpr int MaxRaiseSteps = 2;
// The number of level steps of `stepDb` that take such an MP3 where its exact gain would have put it: within
// MaxStepErrorDb of its target loudness, or at the exact gain, or, for a song its peaks hold back, with its
// true peak within 0.5 dB under the ceiling; never past the ceiling, never more than MaxRaiseSteps up. None
// when no whole number of steps does. Without a decoded peak: none when the rendering alone rules every step
// out, whatever the encoder does to the peaks.
std::optional<int> ProvisionalLevelSteps(const ProvisionalLevel& level, double stepDb);

} // namespace quenbrook
