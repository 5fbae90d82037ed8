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
    constexpr double Rounding = 1e-9;
    const bool peakBound = level.exactGainDb < level.loudnessGainDb.value_or(0.0) - Rounding;
    const int nearest = static_cast<int>(std::lround((level.exactGainDb - level.provisionalGainDb) / stepDb));
    for (const int steps : {nearest, nearest - 1, nearest + 1}) {
        if (steps > MaxRaiseSteps)
            continue;
        const double gain = level.provisionalGainDb + steps * stepDb;
        const double truePeak = level.decodedTruePeakDb + steps * stepDb;
        if (truePeak > TruePeakCeilingDb)
            continue;
        if (std::fabs(gain - level.exactGainDb) <= MaxStepErrorDb)
            return steps;
        if (peakBound && truePeak >= TruePeakCeilingDb - BelowCeilingDb &&
            (!level.loudnessGainDb || gain <= *level.loudnessGainDb + MaxStepErrorDb))
            return steps;
    }
    return std::nullopt;
}

} // namespace quenbrook
