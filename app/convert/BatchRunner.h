#pragma once

#include "AudioEngine.h"
#include "BatchJob.h"
#include "DestinationClaim.h"

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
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
    explicit BatchRunner(BatchOptions options) : options_(std::move(options)) {}

    // Runs every job to its end; `onFinished` is called (on a worker thread, serialised) after each one.
    void Run(std::deque<BatchJob>& jobs, const std::function<void(const BatchJob&)>& onFinished);
    // Stops the running conversions as the desktop program's Cancel does (the encoder closes a shorter, valid
    // MP3) and starts no more. Safe from any thread; the flag is lock-free, so also from a signal handler.
    void Cancel() noexcept { cancelled_.store(true); }
    bool Cancelled() const noexcept { return cancelled_.load(); }
    // Tags that could not be written once an album was complete, one message each (names the MP3).
    const std::vector<std::string>& AlbumTagProblems() const { return albumTagProblems_; }

  private:
    void Work(std::deque<BatchJob>& jobs, const std::function<void(const BatchJob&)>& onFinished);
    // Called under lock_.
    ClaimedDestination ClaimDestination(const BatchJob& job);
    void RemoveLeftovers(const std::deque<BatchJob>& jobs) const;
    std::string PlainDestination(const BatchJob& job) const;
    bool SkipFinished(BatchJob& job) const;
    ClaimedDestination ClaimDestination(const BatchJob& job) const;
    // Albums: every song of a folder is measured first, the folder gets one gain, and the album tags go
    // in once all its songs are converted.
    void MeasureAlbums(std::deque<BatchJob>& jobs);
    void TagAlbums();

    struct AlbumSong
    {
        AudioEngine::DeferredTag tag;
        std::optional<SongLevel> written;
    };
    struct Album
    {
        std::vector<double> blockEnergies; // of every song measured, before the gain
        double truePeak = 0;
        std::optional<double> gainDb;
        std::vector<AlbumSong> songs;
    };

    BatchOptions options_;
    std::map<std::string, Album> albums_; // by source folder
    std::vector<std::string> albumTagProblems_;
    std::atomic<bool> cancelled_{false};
    std::mutex lock_;
    std::size_t next_ = 0;
    std::vector<ClaimedDestination> unwrittenClaims_; // of failed songs: given back when the run ends
    std::vector<std::string> createdFolders_;         // under the output folder, in the order created
};

} // namespace quenbrook::cli
