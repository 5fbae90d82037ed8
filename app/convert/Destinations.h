#pragma once

#include "BatchJob.h"
#include "DestinationClaim.h"
#include "OutputFormat.h"

#include <deque>
#include <set>
#include <string>
#include <vector>

namespace quenbrook::cli {

// Where each source's MP3 goes: beside it, or under the output folder (-o) in the tree of subfolders its
// named folder had. Each name is created on disk when it is chosen (see DestinationClaim.h), in the order
// the batch hands its jobs out; called under the batch's lock.
class Destinations
{
  public:
    // With `resume` (--skip-existing) the empty claims a killed run left are taken over, so that the
    // names are those one uninterrupted run gives.
    // With `stems`, a name whose stems folder (StemsFolderFor) exists is taken as well: a song's file and its
    // stems go together.
    Destinations(std::string outputFolder, bool writeTags, bool resume,
                 OutputFormat format = OutputFormat::Mp3, bool stems = false)
        : outputFolder_(std::move(outputFolder)), writeTags_(writeTags), resume_(resume), format_(format),
          stems_(stems)
    {
    }

    // The name `job`'s MP3 takes before a number is added to make it free.
    std::string PlainName(const BatchJob& job) const;
    // --skip-existing: when `job`'s finished MP3 is there already, marks the job skipped with it. MP3s
    // passed over on the way (another content of the same file, a damaged one) are named in its warnings.
    bool SkipFinished(BatchJob& job);
    // Creates `job`'s MP3 under the first free name, and the folders it goes in under the output folder
    // that do not exist yet; the path is empty, with the reason, when that fails.
    ClaimedDestination Claim(const BatchJob& job);
    // Keeps a claim its conversion left empty, to be given back when the run ends (not now: a later song of
    // the same name would take it with one worker and not with two, and the names would depend on the
    // timing). True when it was kept.
    bool KeepUnwritten(ClaimedDestination& claim);
    // Removes what runs of ours that were killed left in the jobs' destination folders: hidden work files
    // and tag copies that no live run holds.
    void RemoveLeftovers(const std::deque<BatchJob>& jobs) const;
    // At the run's end: gives back the names left empty and removes the folders the run created and left
    // empty.
    void Finish();

  private:
    std::string outputFolder_; // empty: beside each source
    bool writeTags_ = true;
    bool resume_ = false;
    OutputFormat format_ = OutputFormat::Mp3;
    bool stems_ = false;
    std::vector<ClaimedDestination> unwrittenClaims_;
    std::vector<std::string> createdFolders_; // under the output folder, in the order created
    std::set<std::string> skippedInto_;       // the finished MP3s earlier jobs were found to have
};

} // namespace quenbrook::cli
