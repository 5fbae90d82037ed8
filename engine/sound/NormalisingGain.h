#pragma once

#include <optional>

namespace quenbrook {

// Where the gain stops: the decoded MP3's true peak stays at or below -1 dBTP.
inline constexpr double TruePeakCeilingDb = -1.0;
// What the encoder adds to the peaks: a -V5 MP3 of our songs decodes up to this much above the true peak of
// the audio it was given (docs/decisions.md), so the audio aims this far below the ceiling.
inline constexpr double EncoderOvershootDb = 0.5;

// The one gain that brings a song (or an album) of `integratedLufs` to `targetLufs`, lowered where that
// would lift the true peak (1.0 = full scale) past the ceiling. Audio with no measurable loudness keeps
// its level unless its peaks forbid it.
double NormalisingGainDb(std::optional<double> integratedLufs, double truePeak, double targetLufs);

} // namespace quenbrook
