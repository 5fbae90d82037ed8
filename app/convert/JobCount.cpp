#include "JobCount.h"

#include "OverlaySoundFont.h"
#include "SoundFontCheck.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sys/stat.h>

namespace quenbrook::cli {

int BatchJobCount(int requested, std::size_t files, std::uint64_t availableMemory,
                  std::uint64_t soundFontBytes, std::uint64_t songSoundFontBytes)
{
    std::uint64_t jobs = static_cast<std::uint64_t>(std::max(1, requested));
    jobs = std::min<std::uint64_t>(jobs, std::max<std::size_t>(1, files));
    // Every job, the first too, may hold a song's own SoundFonts besides the shared one.
    const std::uint64_t shared = soundFontBytes + songSoundFontBytes;
    const std::uint64_t perExtraJob = MemoryPerExtraJob(soundFontBytes) + songSoundFontBytes;
    // Unknown memory (0) caps nothing: the request stands.
    if (availableMemory > shared + perExtraJob)
        jobs = std::min(jobs, 1 + (availableMemory - shared) / perExtraJob);
    else if (availableMemory > 0)
        jobs = 1;
    return static_cast<int>(jobs);
}

namespace {

bool IsRmid(const std::string& path)
{
    char head[12] = {};
    std::ifstream file(path, std::ios::binary);
    return file.read(head, sizeof head) && std::memcmp(head, "RIFF", 4) == 0 &&
           std::memcmp(head + 8, "RMID", 4) == 0;
}

} // namespace

std::uint64_t SongSoundFontBytes(const std::vector<std::string>& songs, bool embedded, bool sidecars)
{
    std::uint64_t most = 0;
    SidecarCache found;
    std::map<std::string, std::uint64_t> checked; // each sidecar once, however many songs it serves
    for (const std::string& song : songs) {
        std::uint64_t bytes = 0;
        if (sidecars)
            if (const auto font = found.Find(song)) {
                auto [entry, isNew] = checked.try_emplace(*font, 0);
                if (isNew)
                    entry->second = CheckSoundFontFile(*font).loadedBytes;
                bytes += entry->second;
            }
        if (embedded && IsRmid(song))
            bytes += SongSoundFontBudget;
        most = std::max(most, bytes);
        if (most >= 2 * SongSoundFontBudget)
            break;
    }
    return most;
}

namespace {

// A memory file's single number; nullopt for "max" or anything unreadable.
std::optional<std::uint64_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path);
    std::uint64_t bytes = 0;
    if (!(in >> bytes))
        return std::nullopt;
    return bytes;
}

// Page cache the kernel drops before it reclaims anything else: counted in memory.current, yet free to
// take, as MemAvailable counts it too.
std::uint64_t InactiveFileBytes(const std::string& statPath)
{
    std::ifstream stat(statPath);
    std::string key;
    std::uint64_t value = 0;
    while (stat >> key >> value)
        if (key == "inactive_file")
            return value;
    return 0;
}

} // namespace

std::uint64_t CgroupMemoryLeft(const std::string& cgroupList, const std::string& cgroupRoot)
{
    // cgroup v2 lists one line, "0::/the/group".
    std::ifstream list(cgroupList);
    std::string group;
    for (std::string line; std::getline(list, line);)
        if (line.rfind("0::", 0) == 0)
            group = line.substr(3);
    if (group.empty() || group.front() != '/')
        return 0;
    std::uint64_t left = 0;
    // Every group up to the root limits what is left: the smallest headroom counts.
    for (std::string path = group;; path = path.substr(0, path.find_last_of('/'))) {
        const std::string folder = cgroupRoot + path;
        const auto max = ReadBytes(folder + "/memory.max");
        const auto current = ReadBytes(folder + "/memory.current");
        if (max) {
            const std::uint64_t used =
                current ? *current - std::min(*current, InactiveFileBytes(folder + "/memory.stat")) : 0;
            const std::uint64_t headroom = used < *max ? *max - used : 1;
            left = left == 0 ? headroom : std::min(left, headroom);
        }
        if (path.empty() || path == "/")
            break;
    }
    return left;
}

std::uint64_t AvailableMemory()
{
    std::uint64_t available = 0;
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    std::uint64_t kib = 0;
    std::string unit;
    while (meminfo >> key >> kib >> unit)
        if (key == "MemAvailable:") {
            available = kib * 1024;
            break;
        }
    const std::uint64_t cgroupLeft = CgroupMemoryLeft();
    if (cgroupLeft != 0 && (available == 0 || cgroupLeft < available))
        return cgroupLeft;
    return available;
}

std::uint64_t FileBytes(const std::string& path)
{
    struct stat info
    {
    };
    return stat(path.c_str(), &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
}

} // namespace quenbrook::cli
