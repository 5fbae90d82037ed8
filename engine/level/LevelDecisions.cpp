#include "LevelDecisions.h"

#include "Mp3GainStep.h"
#include "NormalisingGain.h"

#include <algorithm>
#include <cmath>

namespace quenbrook {

bool ProvisionalFails(const EncodedLevel& level)
{
    return level.limited ||
           !ProvisionalLevelSteps({level.gainDb, level.exactGainDb, level.loudnessGainDb, std::nullopt},
                                  Mp3GainStepDb);
}

LevelAction DecideLevel(const EncodedLevel& level)
{
    LevelAction action;
    const auto& peak = level.truePeakDb;
    if (peak)
        action.overDb = std::max(0.0, *peak - TruePeakCeilingDb);
    if (!level.keptRendered) {
        if (level.hasGain && action.overDb > 0) {
            action.kind = LevelAction::Kind::Step;
            action.steps = -static_cast<int>(std::ceil(action.overDb / Mp3GainStepDb));
        }
        return action;
    }
    if (level.provisional) {
        // What the rendering alone rules out is decided as if the song had never been encoded provisionally
        // (the exact gain), so that a song is written the same whether or not its encoding started early.
        if (ProvisionalFails(level)) {
            action.kind = LevelAction::Kind::EncodeAgain;
            action.lowerDb = level.gainDb - level.exactGainDb;
            return action;
        }
        if (peak && !level.stepFailed) {
            if (const auto steps = ProvisionalLevelSteps(
                    {level.gainDb, level.exactGainDb, level.loudnessGainDb, *peak}, Mp3GainStepDb)) {
                action.kind = *steps == 0 ? LevelAction::Kind::Keep : LevelAction::Kind::Step;
                action.steps = *steps;
                action.overDb = 0;
                return action;
            }
        }
        // What encoding did to the peaks at the provisional gain tells where the exact one would take them.
        double gain = level.exactGainDb;
        if (peak)
            gain = std::min(gain, level.gainDb + TruePeakCeilingDb - BelowCeilingDb - *peak);
        action.kind = LevelAction::Kind::EncodeAgain;
        action.lowerDb = level.gainDb - gain;
        return action;
    }
    if (action.overDb <= 0)
        return action;
    if (level.checks >= MaxCeilingChecks) {
        action.gaveUp = true;
        return action;
    }
    action.kind = LevelAction::Kind::EncodeAgain;
    action.lowerDb = action.overDb + BelowCeilingDb;
    return action;
}

} // namespace quenbrook
