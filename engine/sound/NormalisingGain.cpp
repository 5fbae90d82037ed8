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

} // namespace quenbrook
