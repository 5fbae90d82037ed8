#include "NormalisingGain.h"

#include <algorithm>
#include <cmath>

namespace quenbrook {

double NormalisingGainDb(std::optional<double> integratedLufs, double truePeak, double targetLufs,
                         double marginDb)
{
    double gain = integratedLufs ? targetLufs - *integratedLufs : 0.0;
    if (truePeak > 0)
        gain = std::min(gain, TruePeakCeilingDb - marginDb - 20.0 * std::log10(truePeak));
    return gain;
}

std::optional<int> ProvisionalLevelSteps(const ProvisionalLevel& level, double stepDb)
{
    constexpr double BelowCeilingDb = 0.5;
    constexpr double SameGainDb = 0.1;
    const int nearest = static_cast<int>(std::lround((level.exactGainDb - level.provisionalGainDb) / stepDb));
    for (const int steps : {nearest, nearest - 1, nearest + 1}) {
        if (steps > MaxRaiseSteps)
            continue;
        const double gain = level.provisionalGainDb + steps * stepDb;
        // Unknown, the peak is taken to land just under the ceiling: the best it can do.
        const double truePeak =
            level.decodedTruePeakDb ? *level.decodedTruePeakDb + steps * stepDb : TruePeakCeilingDb;
        if (truePeak > TruePeakCeilingDb)
            continue;
        // Judged by where the song ends up: at its target loudness, where the exact gain would have put it,
        // or held back by its peaks just under the ceiling and not past its target.
        const bool onTarget =
            level.loudnessGainDb && std::fabs(gain - *level.loudnessGainDb) <= MaxStepErrorDb;
        const bool asExact = std::fabs(gain - level.exactGainDb) <= SameGainDb;
        const bool atCeiling = truePeak >= TruePeakCeilingDb - BelowCeilingDb &&
                               (!level.loudnessGainDb || gain <= *level.loudnessGainDb + MaxStepErrorDb);
        if (onTarget || asExact || atCeiling)
            return steps;
    }
    return std::nullopt;
}

} // namespace quenbrook
