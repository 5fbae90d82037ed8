// The one judgement made of a song's MP3 after each encoding, and the phases it moves the song through.
#include "LevelDecisions.h"
#include "LevelPhase.h"
#include "Mp3GainStep.h"
#include "NormalisingGain.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace quenbrook;

namespace {

// One row: the measured state of an encoded MP3 and the action DecideLevel must return. steps
// counts gain steps, negative meaning down. lowerDb is how much quieter to encode again, negative
// meaning louder.
struct DecisionCase
{
    const char* name;
    EncodedLevel level;
    LevelAction::Kind kind;
    int steps = 0;
    double lowerDb = 0;
    // Set when the song is kept although still over the ceiling, because the checks ran out.
    bool gaveUp = false;
};

std::ostream& operator<<(std::ostream& out, const DecisionCase& c)
{
    return out << c.name;
}

// A song whose rendered level was kept, with gain, exact gain and loudness gain all equal, so only
// its true peak can call for action.
EncodedLevel Kept(double gainDb, double truePeakDb, int checks = 1)
{
    EncodedLevel level;
    level.keptRendered = true;
    level.hasGain = true;
    level.gainDb = level.exactGainDb = gainDb;
    level.loudnessGainDb = gainDb;
    level.truePeakDb = truePeakDb;
    level.checks = checks;
    return level;
}

// Built from Kept with no checks yet, then marked provisional with exactGainDb set apart from
// gainDb. The gap between the two is what the provisional rows correct. A null true peak models an
// MP3 that could not be decoded.
EncodedLevel Provisional(double gainDb, double exactGainDb, std::optional<double> truePeakDb)
{
    EncodedLevel level = Kept(gainDb, 0, 0);
    level.provisional = true;
    level.exactGainDb = exactGainDb;
    level.loudnessGainDb = exactGainDb;
    level.truePeakDb = truePeakDb;
    return level;
}

// Not keptRendered and given a fixed 3 dB gain. The rows expect such a song only to be kept or
// stepped, never encoded again.
EncodedLevel Album(double truePeakDb)
{
    EncodedLevel level;
    level.hasGain = true;
    level.gainDb = 3;
    level.truePeakDb = truePeakDb;
    return level;
}

EncodedLevel Limited(EncodedLevel level)
{
    level.limited = true;
    return level;
}

EncodedLevel StepFailed(EncodedLevel level)
{
    level.stepFailed = true;
    return level;
}

// No gain at all, so even a peak of 2.0 is kept.
EncodedLevel AsRendered()
{
    EncodedLevel level;
    level.truePeakDb = 2.0; // the synthesizer's own level is kept, whatever encoding did
    return level;
}

class LevelDecisionTest : public testing::TestWithParam<DecisionCase>
{
};

// lowerDb is derived by arithmetic, so it is compared within a tolerance.
TEST_P(LevelDecisionTest, DecidesAsTheSongCallsFor)
{
    const DecisionCase& c = GetParam();
    const LevelAction action = DecideLevel(c.level);
    EXPECT_EQ(action.kind, c.kind);
    EXPECT_EQ(action.steps, c.steps);
    EXPECT_NEAR(action.lowerDb, c.lowerDb, 1e-9);
    EXPECT_EQ(action.gaveUp, c.gaveUp);
}

// For -0.6 the expected 0.4 puts TruePeakCeilingDb 0.4 below the peak, plus BelowCeilingDb of
// headroom. The last row follows the same rule, lowerDb = peak - ceiling + BelowCeilingDb, which
// for a -2 peak is negative, a louder encoding. Provisional rows encoded again expect lowerDb =
// gainDb - exactGainDb, for example 2 - 5 = -3. The name lambda makes each row's name its test
// name, so names must stay valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelDecisionTest,
    testing::Values(
        DecisionCase{"AsRenderedIsKept", AsRendered(), LevelAction::Kind::Keep},
        DecisionCase{"UnderTheCeilingIsKept", Kept(4, -1.2), LevelAction::Kind::Keep},
        DecisionCase{"OverTheCeilingIsEncodedAgainQuieter", Kept(4, -0.6), LevelAction::Kind::EncodeAgain, 0,
                     0.4 + BelowCeilingDb},
        DecisionCase{"StillOverAfterThreeChecksIsKeptWithAWord", Kept(4, -0.6, MaxCeilingChecks),
                     LevelAction::Kind::Keep, 0, 0, true},
        DecisionCase{"AlbumSongUnderTheCeilingIsKept", Album(-1.5), LevelAction::Kind::Keep},
        DecisionCase{"AlbumSongOverIsSteppedDownOnce", Album(-0.2), LevelAction::Kind::Step, -1},
        DecisionCase{"AlbumSongFarOverIsSteppedDownTwice", Album(1.5), LevelAction::Kind::Step, -2},
        DecisionCase{"ProvisionalOneStepShortIsSteppedUp", Provisional(2, 2 + Mp3GainStepDb, -6),
                     LevelAction::Kind::Step, 1},
        DecisionCase{"ProvisionalAtItsExactGainIsKept", Provisional(2, 2, -6), LevelAction::Kind::Keep},
        DecisionCase{"ProvisionalLimitedIsEncodedAgainAtItsExactGain", Limited(Provisional(2, 5, -6)),
                     LevelAction::Kind::EncodeAgain, 0, -3},
        // Four steps up are out of reach whatever the peaks: the exact gain, as if never provisional.
        DecisionCase{"ProvisionalOutOfStepReachIsEncodedAgainAtItsExactGain",
                     Provisional(2, 2 + 4 * Mp3GainStepDb, -6), LevelAction::Kind::EncodeAgain, 0,
                     -4 * Mp3GainStepDb},
        DecisionCase{"ProvisionalThatCouldNotBeDecodedIsEncodedAgain", Provisional(2, 5, std::nullopt),
                     LevelAction::Kind::EncodeAgain, 0, -3},
        // The step could not be written: encoded again, no higher than the peaks as encoded allow.
        DecisionCase{"ProvisionalWhoseStepFailedIsEncodedAgainUnderItsPeaks",
                     StepFailed(Provisional(2, 2 + Mp3GainStepDb, -2)), LevelAction::Kind::EncodeAgain, 0,
                     -(TruePeakCeilingDb - BelowCeilingDb + 2)}),
    [](const auto& info) { return std::string(info.param.name); });

// Every working phase leads forward to Tagging and then Final. EncodingAgain loops back to
// EndingEncoder for a fresh measurement, and Failed from any working phase ends the song.
TEST(LevelPhaseTest, OneTransitionFunctionLeadsEveryWayToAnEnd)
{
    EXPECT_EQ(NextPhase(LevelPhase::Delivering, PhaseOutcome::Done), LevelPhase::EndingEncoder);
    EXPECT_EQ(NextPhase(LevelPhase::EndingEncoder, PhaseOutcome::Measure), LevelPhase::Measuring);
    EXPECT_EQ(NextPhase(LevelPhase::EndingEncoder, PhaseOutcome::Tag), LevelPhase::Tagging);
    EXPECT_EQ(NextPhase(LevelPhase::Measuring, PhaseOutcome::Step), LevelPhase::Stepping);
    EXPECT_EQ(NextPhase(LevelPhase::Measuring, PhaseOutcome::EncodeAgain), LevelPhase::EncodingAgain);
    EXPECT_EQ(NextPhase(LevelPhase::Stepping, PhaseOutcome::Tag), LevelPhase::Tagging);
    EXPECT_EQ(NextPhase(LevelPhase::EncodingAgain, PhaseOutcome::Done), LevelPhase::EndingEncoder);
    EXPECT_EQ(NextPhase(LevelPhase::Tagging, PhaseOutcome::Done), LevelPhase::Final);
    for (LevelPhase phase : {LevelPhase::Delivering, LevelPhase::EndingEncoder, LevelPhase::Measuring,
                             LevelPhase::Stepping, LevelPhase::EncodingAgain, LevelPhase::Tagging})
        EXPECT_EQ(NextPhase(phase, PhaseOutcome::Failed), LevelPhase::Failed);
    // Failed is absorbing: even Done leaves it unchanged.
    EXPECT_EQ(NextPhase(LevelPhase::Failed, PhaseOutcome::Done), LevelPhase::Failed);
}

} // namespace
