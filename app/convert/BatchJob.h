#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quenbrook::cli {

// One file of a command-line batch and what its conversion has reached; progress fields are written by
// the job's worker thread and read by the display.
struct BatchJob
{
    std::string source;
    std::string outputSubfolder; // under the output folder: where a named folder's tree put the source
    std::string destination;
    std::int64_t estimatedBytes = 0; // audio length expected before rendering (music plus the longest tail)
    // The shortest and longest its MP3 can be (StreamLengthRange), in frames; 0 when unknown.
    std::int64_t shortestFrames = 0;
    std::int64_t longestFrames = 0;

    // Interrupted: stopped by a signal, keeping the music converted so far in `destination` (when not empty).
    // Skipped: --skip-existing found its finished MP3, `destination`.
    enum class State { Waiting, Running, Converted, Failed, Interrupted, Skipped };
    std::atomic<State> state{State::Waiting};
    std::atomic<std::int64_t> position{0};
    std::atomic<std::int64_t> size{0};
    std::string error;                 // set by the worker before state becomes Failed
    std::string skippedBecause;        // Skipped: why the MP3 found counts as this source's
    std::vector<std::string> warnings; // set by the worker before the state is final
    // For the report, set by the worker before the state is final.
    double wallSeconds = 0;
    double cpuSeconds = 0; // the worker thread's and the encoder's
    std::optional<double> loudnessLufs;
    std::optional<double> samplePeak; // 1.0 is full scale
    int silentNotes = 0;              // notes the SoundFont had no sound for
    // With stems: how many are in `stemsFolder` beside the MP3 (none when no part sounded).
    std::optional<std::size_t> stems;
    std::string stemsFolder;
};

} // namespace quenbrook::cli
