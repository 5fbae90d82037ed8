#include "BatchRunner.h"

#include "BatchWorkers.h"
#include "ConvertFile.h"
#include "FailureWording.h"
#include "StemNames.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <thread>
#include <vector>

namespace quenbrook::cli {
namespace {

// The progress callback is a plain function; each worker points it at its job and at its runner's cancel.
thread_local BatchJob* currentJob = nullptr;
thread_local const BatchRunner* currentRunner = nullptr;
thread_local bool cancelApplied = false;
using Clock = std::chrono::steady_clock;
thread_local std::optional<Clock::time_point> deadline;
thread_local bool timedOut = false;

double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

void RecordProgress(std::int64_t position, std::int64_t size, bool& cancel)
{
    if (deadline && Clock::now() > *deadline) {
        cancel = true;
        timedOut = true;
    }
    if (currentJob != nullptr) {
        currentJob->position.store(position, std::memory_order_relaxed);
        currentJob->size.store(size, std::memory_order_relaxed);
    }
    if (currentRunner != nullptr && currentRunner->Cancelled()) {
        cancel = true;
        cancelApplied = true;
    }
}

// A finished MP3's stems, published whole before it: the MP3s in its stems folder.
void CountStems(BatchJob& job)
{
    const std::string folder = StemsFolderFor(job.destination);
    job.stems = 0;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".mp3") == 0)
            ++*job.stems;
    }
    closedir(dir);
    if (*job.stems > 0)
        job.stemsFolder = folder;
}

} // namespace

BatchRunner::BatchRunner(BatchOptions options)
    : options_(std::move(options)),
      destinations_(options_.outputFolder, options_.engine.writeTags, options_.skipExisting,
                    options_.engine.output.format, options_.engine.stems.enabled)
{
}

void BatchRunner::Run(std::deque<BatchJob>& jobs, const std::function<void(const BatchJob&)>& onFinished)
{
    const auto cancelled = [this] { return Cancelled(); };
    AudioEngine::PrepareSynthesis();
    if (options_.skipExisting)
        destinations_.RemoveLeftovers(jobs);
    if (options_.album && options_.engine.loudnessTarget)
        albums_.Measure(jobs, options_.jobs, options_.engine, *options_.engine.loudnessTarget, lock_,
                        cancelled, options_.timeoutSeconds);
    waitingJobs_ = 0;
    waitingBytes_ = 0;
    for (const BatchJob& job : jobs) {
        if (job.state == BatchJob::State::Waiting) {
            ++waitingJobs_;
            waitingBytes_ += job.estimatedBytes;
        }
    }
    workers_ = std::max(1, std::min<int>(options_.jobs, static_cast<int>(waitingJobs_)));
    AudioEngineSettings settings = options_.engine;
    settings.deferTags = !albums_.Empty();
    RunWorkers(
        jobs, options_.jobs, settings, lock_, cancelled, [this](AudioEngine&) { currentRunner = this; },
        [&](AudioEngine& engine, BatchJob& job, std::unique_lock<std::mutex>& held) {
            Convert(engine, job, held, onFinished);
        });
    destinations_.Finish();
    if (!albums_.Empty())
        albumTagProblems_ = albums_.WriteTags(Cancelled());
}

// A job manager's stop reaches every process of the task at once, but the encoder may die of it a moment
// before our own handler has run (on another thread, maybe not yet scheduled): wait that moment.
bool BatchRunner::StopArrives() const
{
    for (int waited = 0; waited < 100 && !Cancelled(); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return Cancelled();
}

void BatchRunner::Convert(AudioEngine& engine, BatchJob& job, std::unique_lock<std::mutex>& held,
                          const std::function<void(const BatchJob&)>& onFinished)
{
    job.state = BatchJob::State::Running;
    if (waitingJobs_ > 0)
        --waitingJobs_;
    waitingBytes_ -= std::min(waitingBytes_, job.estimatedBytes);
    // Encoding beside the rendering only pays where a core would otherwise idle: fewer workers than cores,
    // or the batch's last songs, where the other workers run out of songs (by count, or by length: what
    // waits is shorter than this song) before this one ends. Elsewhere every core is busy anyway, and a song
    // encoded once it is rendered never spends an encoding on a gain its rendering rules out. The MP3 is the
    // same either way.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const bool encodeBeside = static_cast<unsigned>(workers_) < cores ||
                              waitingJobs_ < static_cast<std::size_t>(workers_) ||
                              waitingBytes_ < (workers_ - 1) * job.estimatedBytes;
    const Clock::time_point started = Clock::now();
    const double cpuStarted = ThreadCpuSeconds();
    // Names are claimed in the order of the inputs, whatever the number of workers: a job has its name (or
    // is found finished) before the next job is handed out. Nothing is claimed for a job that never starts.
    const bool skipped = options_.skipExisting && destinations_.SkipFinished(job);
    ClaimedDestination claim;
    if (!skipped)
        claim = destinations_.Claim(job);
    held.unlock();
    const auto measure = [&](double encoderCpuSeconds) {
        job.wallSeconds = std::chrono::duration<double>(Clock::now() - started).count();
        job.cpuSeconds = ThreadCpuSeconds() - cpuStarted + encoderCpuSeconds;
    };
    if (skipped) {
        if (options_.engine.stems.enabled)
            CountStems(job);
        measure(0);
        held.lock();
        onFinished(job);
        return;
    }
    if (options_.timeoutSeconds > 0)
        deadline = started + std::chrono::duration_cast<Clock::duration>(
                                 std::chrono::duration<double>(options_.timeoutSeconds));
    timedOut = false;
    job.destination = claim.path;
    bool converted = false;
    if (claim.path.empty()) {
        job.error = claim.error;
    } else {
        currentJob = &job;
        cancelApplied = false;
        Albums::Album* album = albums_.Find(job);
        SongRequest request;
        request.encodeBesideRendering = encodeBeside;
        if (album != nullptr)
            request.gainDb = album->gainDb;
        converted = ConvertFile(engine, job.source, job.destination, RecordProgress, options_.encoderOptions,
                                claim.file.Get(), request);
        currentJob = nullptr;
        const SongResult& result = engine.Result();
        if (result.deferredTag && album != nullptr) {
            std::lock_guard guard(lock_);
            album->songs.push_back(Albums::Song{*result.deferredTag, result.written});
        }
        // After what the search for a finished MP3 passed over, if anything.
        job.warnings.insert(job.warnings.end(), result.warnings.begin(), result.warnings.end());
        job.silentNotes = result.silentNotes;
        if (options_.engine.stems.enabled && converted) {
            job.stems = result.stems;
            job.stemsFolder = result.stemsFolder;
        }
        if (const auto& loudness = result.loudness; converted && loudness) {
            job.loudnessLufs = loudness->integratedLufs;
            // The peak a player meets is the decoded MP3's, as in the ReplayGain tag; encoding moves it.
            job.samplePeak = result.replayGain ? result.replayGain->trackPeak : loudness->samplePeak;
        }
    }
    deadline.reset();
    if (!converted && timedOut) {
        char limit[32];
        std::snprintf(limit, sizeof limit, "%g", options_.timeoutSeconds);
        job.error = std::string("took longer than ") + limit + " s (--timeout)";
    }
    // A song cut short by a cancel has no fault of its own: it is unfinished, not failed. So is one whose
    // encoder a job manager ended by the same stop that reached us (it signals every process of a task).
    const bool interrupted =
        !converted && !timedOut && (cancelApplied || (engine.Result().encoderDiedOfSignal && StopArrives()));
    if (!converted && !interrupted && job.error.empty()) {
        job.error = SongFailureReason(job.source, engine.Result().error);
    }
    measure(claim.path.empty() ? 0 : engine.Result().encoderCpuSeconds);
    held.lock();
    std::erase_if(job.warnings, [this](const std::string& warning) { return !warnings_.Tell(warning); });
    if (!converted && destinations_.KeepUnwritten(claim))
        job.destination.clear();
    job.state = converted     ? BatchJob::State::Converted
                : interrupted ? BatchJob::State::Interrupted
                              : BatchJob::State::Failed;
    onFinished(job);
}

} // namespace quenbrook::cli
