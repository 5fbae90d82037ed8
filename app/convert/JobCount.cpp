#include "JobCount.h"

#include <algorithm>
#include <fstream>
#include <sys/stat.h>

namespace quenbrook::cli {

int BatchJobCount(int requested, std::size_t files, std::uint64_t availableMemory,
                  std::uint64_t soundFontBytes)
{
    std::uint64_t jobs = static_cast<std::uint64_t>(std::max(1, requested));
    jobs = std::min<std::uint64_t>(jobs, std::max<std::size_t>(1, files));
    // Unknown memory (0) caps nothing: the request stands.
    if (availableMemory > soundFontBytes + MemoryPerExtraJob)
        jobs = std::min(jobs, 1 + (availableMemory - soundFontBytes) / MemoryPerExtraJob);
    else if (availableMemory > 0)
        jobs = 1;
    return static_cast<int>(jobs);
}

std::uint64_t AvailableMemory()
{
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    std::uint64_t kib = 0;
    std::string unit;
    while (meminfo >> key >> kib >> unit)
        if (key == "MemAvailable:")
            return kib * 1024;
    return 0;
}

std::uint64_t FileBytes(const std::string& path)
{
    struct stat info
    {
    };
    return stat(path.c_str(), &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
}

} // namespace quenbrook::cli
