#include "FailureWording.h"

namespace quenbrook {

std::string SongFailureReason(const std::string& source, const std::string& engineError)
{
    if (engineError.empty())
        return UnfinishedSongReason;
    const std::string prefix = source + ": ";
    return engineError.rfind(prefix, 0) == 0 ? engineError.substr(prefix.size()) : engineError;
}

} // namespace quenbrook
