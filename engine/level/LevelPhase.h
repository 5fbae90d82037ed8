#pragma once

namespace quenbrook {

// Where one song is on its way to a finished file. A song is rendered and delivered to the encoder
// (Delivering); after that each pull of the stream does one bounded piece of the finishing, so that
// progress, a cancel and a time limit are heard at every phase.
enum class LevelPhase {
    Delivering,    // rendered (and, where it is measured first, spooled) and handed to the encoder
    EndingEncoder, // the encoder writes its last frames and exits
    Measuring,     // the MP3 decoded as a player does, for its true peak and sample peak
    Stepping,      // the MP3's level moved by whole lossless steps
    EncodingAgain, // delivered again from the spool at another gain, into a new encoder
    Tagging,       // the ID3 tag (and lyrics file) written
    Final,         // the file is complete, checked and tagged
    Failed,        // the song cannot be finished; the stream's error says why
};

// The phase's name, for figures and test output.
constexpr const char* LevelPhaseName(LevelPhase phase)
{
    switch (phase) {
    case LevelPhase::Delivering:
        return "Delivering";
    case LevelPhase::EndingEncoder:
        return "EndingEncoder";
    case LevelPhase::Measuring:
        return "Measuring";
    case LevelPhase::Stepping:
        return "Stepping";
    case LevelPhase::EncodingAgain:
        return "EncodingAgain";
    case LevelPhase::Tagging:
        return "Tagging";
    case LevelPhase::Final:
        return "Final";
    case LevelPhase::Failed:
        return "Failed";
    }
    return "?";
}

// What ended the phase that was running.
enum class PhaseOutcome {
    Done,        // the phase finished as it should
    Failed,      // it cannot go on
    Measure,     // the MP3 needs decoding
    Step,        // a level step was decided
    EncodeAgain, // encoding again was decided
    Tag,         // the level is final
};

// The one transition function of a song's finishing.
constexpr LevelPhase NextPhase(LevelPhase phase, PhaseOutcome outcome)
{
    if (outcome == PhaseOutcome::Failed)
        return LevelPhase::Failed;
    switch (phase) {
    case LevelPhase::Delivering:
    case LevelPhase::EncodingAgain:
        return LevelPhase::EndingEncoder;
    case LevelPhase::EndingEncoder:
    case LevelPhase::Measuring:
    case LevelPhase::Stepping:
        switch (outcome) {
        case PhaseOutcome::Measure:
            return LevelPhase::Measuring;
        case PhaseOutcome::Step:
            return LevelPhase::Stepping;
        case PhaseOutcome::EncodeAgain:
            return LevelPhase::EncodingAgain;
        default:
            return LevelPhase::Tagging;
        }
    case LevelPhase::Tagging:
    case LevelPhase::Final:
        return LevelPhase::Final;
    case LevelPhase::Failed:
        return LevelPhase::Failed;
    }
    return LevelPhase::Failed;
}

} // namespace quenbrook
