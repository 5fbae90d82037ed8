#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quenbrook::cli {

// Memory one more parallel job may take beyond the first, measured with FluidR3 (its own synthesizer,
// stream buffers and lame), with room to spare; the SoundFont's samples are shared by every job.
inline constexpr std::uint64_t MemoryPerExtraJob = 48ull << 20;

// How many files to convert at a time: as many as asked for, but never more than there are files, and
// only as many as the available memory holds besides one copy of the SoundFont. At least 1.
int BatchJobCount(int requested, std::size_t files, std::uint64_t availableMemory,
                  std::uint64_t soundFontBytes);

// The memory the system can give without swapping (MemAvailable); 0 when it cannot be told.
std::uint64_t AvailableMemory();

// The file's size in bytes; 0 when it cannot be read.
std::uint64_t FileBytes(const std::string& path);

} // namespace quenbrook::cli
