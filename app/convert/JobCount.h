#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quenbrook::cli {

// Memory one more parallel job may take beyond the first (its own synthesizer, stream buffers and lame),
// with room to spare: the SoundFont's samples are shared by every job, but each job's synthesizer holds
// the bank's presets and instruments of its own, which grow with the font. Measured as 20 MiB a job with
// TimGM6mb (6 MB) and 25 MiB with FluidR3 (148 MB); 49 MiB is allowed for FluidR3.
inline constexpr std::uint64_t MemoryPerExtraJobBase = 40ull << 20;
constexpr std::uint64_t MemoryPerExtraJob(std::uint64_t soundFontBytes)
{
    return MemoryPerExtraJobBase + soundFontBytes / 16;
}

// How many files to convert at a time: as many as asked for, but never more than there are files, and
// only as many as the available memory holds besides one copy of the SoundFont (`soundFontBytes`, the size
// of the file it resolves to), each job with a song's own
// SoundFonts of `songSoundFontBytes` (SongSoundFontBytes). At least 1.
int BatchJobCount(int requested, std::size_t files, std::uint64_t availableMemory,
                  std::uint64_t soundFontBytes, std::uint64_t songSoundFontBytes = 0);

// The most memory one song's own SoundFonts take among `songs`: a SoundFont beside a song as its check
// counts it, an RMID file's embedded one as the whole bound a song's SoundFont may take (it is not read
// before its song). 0 when no song brings one.
std::uint64_t SongSoundFontBytes(const std::vector<std::string>& songs, bool embedded, bool sidecars);

// The memory the system can give without swapping (MemAvailable), or what the control group this process
// runs in (a container, a systemd slice) has left below its memory.max, whichever is smaller; 0 when
// neither can be told.
std::uint64_t AvailableMemory();

// What the cgroup v2 group named in `cgroupList` (/proc/self/cgroup) and every group above it have left
// below their memory.max, under `cgroupRoot`; 0 when no group sets a limit or none can be read.
std::uint64_t CgroupMemoryLeft(const std::string& cgroupList = "/proc/self/cgroup",
                               const std::string& cgroupRoot = "/sys/fs/cgroup");

// The file's size in bytes; 0 when it cannot be read.
std::uint64_t FileBytes(const std::string& path);

} // namespace quenbrook::cli
