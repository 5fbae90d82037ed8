#include "Mp3GainStep.h"
#include "NormalisingGain.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using quenbrook::Mp3GainStepDb;
using quenbrook::ProvisionalLevel;
using quenbrook::ProvisionalLevelSteps;

struct StepCase
{
    const char* name;
    ProvisionalLevel level;
    std::optional<int> steps;
};

std::ostream& operator<<(std::ostream& out, const StepCase& c)
{
    return out << c.name;
}

class ProvisionalLevelTest : public testing::TestWithParam<StepCase>
{
};

// An MP3 encoded at a provisional gain is stepped to where its exact gain would have put it, or encoded
// again (no steps) where whole steps cannot get there without passing the ceiling.
TEST_P(ProvisionalLevelTest, StepsToTheExactLevelOrNone)
{
    const StepCase& c = GetParam();
    EXPECT_EQ(ProvisionalLevelSteps(c.level, Mp3GainStepDb), c.steps);
}

constexpr double Step = Mp3GainStepDb;

INSTANTIATE_TEST_SUITE_P(
    Cases, ProvisionalLevelTest,
    testing::Values(StepCase{"AlreadyExact", {8.0, 8.2, 8.2, -2.5}, 0},
                    StepCase{"NoLoudnessKeepsItsLevel", {0.0, 0.0, std::nullopt, -6.0}, 0},
                    // Peaks heard in the first half bound both gains: the one step of room is given back.
                    StepCase{"PeakBoundOneStepUp", {10.0, 10.0 + Step, 14.0, -2.7}, 1},
                    StepCase{"StepUpWouldPassTheCeiling", {10.0, 10.0 + Step, 14.0, -2.3}, std::nullopt},
                    // The second half is louder: lowered by the nearest number of steps.
                    StepCase{"LouderSecondHalfLowered", {12.0, 8.0, 8.0, -6.0}, -3},
                    StepCase{"TooFarUpIsEncodedAgain", {4.0, 9.0, 9.0, -12.0}, std::nullopt},
                    // Its peaks hold it back and the MP3 already sits just under the ceiling: kept, although
                    // its gain is a little further than the loudness tolerance from the exact one.
                    StepCase{"PeakBoundAlreadyUnderTheCeiling", {10.0, 10.9, 12.0, -1.3}, 0},
                    // A louder peak in the second half: no step lands it near the ceiling, though one lands
                    // near the exact gain.
                    StepCase{"PeakBoundFarUnderTheCeiling", {10.0, 10.5, 12.0, -2.2}, std::nullopt}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

} // namespace
