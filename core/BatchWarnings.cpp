/*
 * Lets the no-loop-marks warning through once per batch, and every other warning each time.
 */
#include "BatchWarnings.h"

#include "LoopPoints.h"

namespace quenbrook {

bool BatchWarnings::Tell(const std::string& warning)
{
    if (warning != NoLoopMarksWarning)
        return true;
    if (noLoopMarksTold_)
        return false;
    noLoopMarksTold_ = true;
    return true;
}

} // namespace quenbrook
