#pragma once

#include "AudioEngine.h"
#include "BatchJob.h"
#include "DestinationClaim.h"

#include <deque>
#include <functional>
#include <mutex>
#include <string>

namespace quenbrook::cli {

struct BatchOptions
{
    AudioEngineSettings engine;
    std::string outputFolder; // empty: beside each source
    int jobs = 1;
};

// Converts a batch on `jobs` worker threads, each with its own engine. Each destination is created on disk
// when its name is chosen, so neither two workers nor two programs ever share one.
class BatchRunner
{
  public:
    explicit BatchRunner(BatchOptions options) : options_(std::move(options)) {}

    // Runs every job to its end; `onFinished` is called (on a worker thread, serialised) after each one.
    void Run(std::deque<BatchJob>& jobs, const std::function<void(const BatchJob&)>& onFinished);

  private:
    void Work(std::deque<BatchJob>& jobs, const std::function<void(const BatchJob&)>& onFinished);
    ClaimedDestination ClaimDestination(const std::string& source) const;

    BatchOptions options_;
    std::mutex lock_;
    std::size_t next_ = 0;
};

} // namespace quenbrook::cli
