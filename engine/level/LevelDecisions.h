#pragma once

#include <optional>

namespace quenbrook {

// What is known of a song once an encoding of it has finished and its MP3 has been decoded.
struct EncodedLevel
{
    bool keptRendered = false; // the song can be encoded again from what was rendered
    bool provisional = false;  // encoded at a gain chosen before the whole song had been heard
    bool limited = false;      // the limiter changed the audio at that gain
    bool hasGain = false;      // the song was given a gain of its own (not the synthesizer's level)
    double gainDb = 0;         // the gain it was encoded at
    double exactGainDb = 0;    // what the whole song calls for
    std::optional<double> loudnessGainDb; // what its loudness alone asks for
    std::optional<double> truePeakDb;     // of the decoded MP3; none when it could not be decoded
    int checks = 0;          // encodings at a final gain whose peaks have been checked, this one included
    bool stepFailed = false; // a level step of this MP3 was tried and could not be written
};

// What to do with it next.
struct LevelAction
{
    enum class Kind { Keep, Step, EncodeAgain };
    Kind kind = Kind::Keep;
    int steps = 0;       // Step: whole level steps, negative = quieter
    double lowerDb = 0;  // EncodeAgain: how much quieter than the gain it was encoded at
    double overDb = 0;   // how far its true peak passes the ceiling (0 when it does not)
    bool gaveUp = false; // Keep although over the ceiling: it has been encoded again often enough
};

// How many encodings at a final gain a song kept rendered gets for its peaks to stay under the ceiling.
inline constexpr int MaxCeilingChecks = 3;
// How far under the ceiling a song encoded again aims.
inline constexpr double BelowCeilingDb = 0.1;

// True when a song given a provisional gain cannot keep it, by what its rendering alone shows (`gainDb`
// the provisional gain, `limited` whether the limiter acts at it): the limiter acts, or no whole level step
// can land it where its exact gain would (ProvisionalLevelSteps). Known once the song is rendered, before any
// encoding, so a song whose encoding did not start early is encoded once, at its exact gain.
bool ProvisionalFails(const EncodedLevel& level);

// The one place where a song's MP3 is judged after encoding:
// - encoded at a provisional gain: when ProvisionalFails, encode again at the exact gain; else whole level
//   steps of the MP3 where they reach the exact gain (see ProvisionalLevelSteps), else encode again at the
//   exact gain, no higher than what the peaks as encoded allow;
// - kept rendered at its final gain: encode again, quieter, while encoding lifts the true peak past the
//   ceiling, MaxCeilingChecks times at most;
// - given a gain it cannot be encoded again at (an album's): step down by whole steps below the ceiling;
// - else keep it.
LevelAction DecideLevel(const EncodedLevel& level);

} // namespace quenbrook
