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

} // namespace quenbrook
