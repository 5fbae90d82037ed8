#pragma once

#include "BatchJob.h"
#include "ShardSelection.h"

#include <deque>
#include <set>
#include <string>
#include <string_view>

namespace quenbrook::cli {

// A regular file that starts as a Standard MIDI File or an RMID wrapper does.
bool HasMidiContent(const std::string& path);

// The batch made from what the user named: one job per MIDI file, in the order named, each file once
// however it was spelt. What cannot be converted becomes a failed job with its reason.
class BatchInputs
{
  public:
    // A file or folder named on the command line or in a list.
    void Add(const std::string& path);
    // Every path listed in `listPath` ("-": standard input), one a line or NUL-separated. Throws
    // std::runtime_error when the list cannot be read.
    void AddListedIn(const std::string& listPath, bool nulSeparated);

    // From now on, keeps only the sources of `shard` (failures to read an input included). `flatOutput`:
    // files named directly go into one output folder, where only their names can meet.
    void KeepShard(const Shard& shard, bool flatOutput)
    {
        shard_ = shard;
        flatOutput_ = flatOutput;
    }

    std::deque<BatchJob>& Jobs() { return jobs_; }

  private:
    void AddFolder(const std::string& root);
    // `relativePath`: the path relative to the folder the file was found in, or as it was named (`named`).
    void AddJob(const std::string& path, const std::string& outputSubfolder, const std::string& relativePath,
                bool named);
    // `keyPath`: what the failure is sharded by, when not `path` (a path relative to the folder walked).
    void AddFailure(const std::string& path, const std::string& error, const std::string& keyPath = {});

    std::deque<BatchJob> jobs_;
    std::set<std::string> seen_;
    Shard shard_;
    bool flatOutput_ = false;
};

} // namespace quenbrook::cli
