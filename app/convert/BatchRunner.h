#pragma once

#include "Albums.h"
#include "AudioEngine.h"
#include "BatchJob.h"
#include "BatchWarnings.h"
#include "Destinations.h"

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace quenbrook::cli {

struct BatchOptions
{
    AudioEngineSettings engine;
    std::string outputFolder; // empty: beside each source
    int jobs = 1;
    std::vector<std::string> encoderOptions{"-V5"};
    bool skipExisting = false; // a source whose finished MP3 exists is not converted again
    double timeoutSeconds = 0; // a song that takes longer fails; 0: no limit
    bool album = false;        // one gain for the songs of each source folder
};

// Converts a batch on `jobs` worker threads, each with its own engine. Each destination is created on disk
// when its name is chosen, so neither two workers nor two programs ever share one.
class BatchRunner
{
  public:
    explicit BatchRunner(BatchOptions options);

    // Runs every job to its end; `onFinished` is called (on a worker thread, serialised) after each one.
    void Run(std::deque<BatchJob>& jobs, const std::function<void(const BatchJob&)>& onFinished);
    // Stops the running conversions as the desktop program's Cancel does (the encoder closes a shorter, valid
    // MP3) and starts no more. Safe from any thread; the flag is lock-free, so also from a signal handler.
    void Cancel() noexcept { cancelled_.store(true); }
    bool Cancelled() const noexcept { return cancelled_.load(); }
    // Tags that could not be written once an album was complete, one message each (names the MP3).
    const std::vector<std::string>& AlbumTagProblems() const { return albumTagProblems_; }

  private:
    bool StopArrives() const;
    // Converts one job; called holding `held` as the job is handed out.
    void Convert(AudioEngine& engine, BatchJob& job, std::unique_lock<std::mutex>& held,
                 const std::function<void(const BatchJob&)>& onFinished);

    BatchOptions options_;
    Albums albums_;
    Destinations destinations_;
    std::vector<std::string> albumTagProblems_;
    BatchWarnings warnings_;        // kept under lock_
    std::size_t waitingJobs_ = 0;   // jobs not yet handed out; kept under lock_
    std::int64_t waitingBytes_ = 0; // their estimated audio
    int workers_ = 1;               // the worker threads of this run
    std::atomic<bool> cancelled_{false};
    std::mutex lock_;
};

} // namespace quenbrook::cli
