#include "BatchRunner.h"

#include "ConvertFile.h"
#include "DestinationClaim.h"
#include "ExistingMp3.h"
#include "LoudnessMeter.h"
#include "Mp3TagWriter.h"
#include "NormalisingGain.h"
#include "OutputFile.h"
#include "UserText.h"

#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <set>
#include <sys/stat.h>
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

// The folder a song's album is named by.
std::string AlbumOf(const BatchJob& job)
{
    const std::size_t slash = job.source.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : job.source.substr(0, slash + 1);
}

// Creates the folders of `subfolder` under `base` that do not exist yet, adding each to `created`; touches
// nothing else. Empty when all are there, else why not.
std::string MakeSubfolders(const std::string& base, const std::string& subfolder,
                           std::vector<std::string>& created)
{
    std::string path = base;
    if (!path.empty() && path.back() != '/')
        path += '/';
    for (std::size_t start = 0; start < subfolder.size();) {
        const std::size_t end = subfolder.find('/', start);
        path += subfolder.substr(start, end - start) + "/";
        start = end == std::string::npos ? subfolder.size() : end + 1;
        if (mkdir(path.c_str(), 0777) == 0)
            created.push_back(path);
        else if (errno != EEXIST)
            return "cannot create the folder \"" + path + "\": " + std::strerror(errno);
        struct stat info
        {
        };
        if (stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            return "cannot create the folder \"" + path + "\": something else has that name";
    }
    return {};
}

// Whether the encoder left the claimed file as it was created.
bool IsEmptyFile(const ClaimedDestination& claim)
{
    struct stat info
    {
    };
    return fstat(claim.file.Get(), &info) == 0 && info.st_size == 0;
}

} // namespace

void BatchRunner::Run(std::deque<BatchJob>& jobs, const std::function<void(const BatchJob&)>& onFinished)
{
    const int workers = std::max(1, std::min<int>(options_.jobs, static_cast<int>(jobs.size())));
    AudioEngine::PrepareSynthesis();
    if (options_.skipExisting)
        RemoveLeftovers(jobs);
    if (options_.album && options_.engine.loudnessTarget)
        MeasureAlbums(jobs);
    std::vector<std::thread> threads;
    for (int i = 0; i < workers; ++i)
        threads.emplace_back([&] { Work(jobs, onFinished); });
    for (std::thread& thread : threads)
        thread.join();
    for (const ClaimedDestination& claim : unwrittenClaims_)
        ReleaseUnwrittenClaim(claim);
    unwrittenClaims_.clear();
    // A folder this run created for songs that then failed holds nothing: it goes again, the deepest
    // first. rmdir takes only empty folders, so nothing anyone put there is lost.
    for (auto folder = createdFolders_.rbegin(); folder != createdFolders_.rend(); ++folder)
        rmdir(folder->c_str());
    createdFolders_.clear();
    if (!albums_.empty())
        TagAlbums();
}

// What runs of ours that were killed left in the destination folders: hidden work files and tag copies.
void BatchRunner::RemoveLeftovers(const std::deque<BatchJob>& jobs) const
{
    std::set<std::string> folders;
    for (const BatchJob& job : jobs) {
        const std::string destination = PlainDestination(job);
        const std::size_t slash = destination.find_last_of('/');
        folders.insert(slash == std::string::npos ? std::string() : destination.substr(0, slash + 1));
    }
    for (const std::string& folder : folders)
        RemoveLeftoverWorkFiles(folder);
}

void BatchRunner::MeasureAlbums(std::deque<BatchJob>& jobs)
{
    const int workers = std::max(1, std::min<int>(options_.jobs, static_cast<int>(jobs.size())));
    std::size_t next = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < workers; ++i) {
        threads.emplace_back([&] {
            AudioEngine engine;
            engine.Start(options_.engine);
            for (;;) {
                BatchJob* job = nullptr;
                {
                    std::lock_guard guard(lock_);
                    while (next < jobs.size() && jobs[next].state != BatchJob::State::Waiting)
                        ++next;
                    if (next == jobs.size() || Cancelled())
                        return;
                    job = &jobs[next++];
                }
                // A song that cannot be measured has no share in its album; its conversion says why.
                const auto level = engine.MeasureFile(job->source, [this] { return Cancelled(); });
                std::lock_guard guard(lock_);
                Album& album = albums_[AlbumOf(*job)];
                if (level) {
                    album.blockEnergies.insert(album.blockEnergies.end(), level->blockEnergies.begin(),
                                               level->blockEnergies.end());
                    album.truePeak = std::max(album.truePeak, level->peak);
                }
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (auto& [folder, album] : albums_)
        album.gainDb = NormalisingGainDb(GatedLoudness(album.blockEnergies), album.truePeak,
                                         *options_.engine.loudnessTarget);
}

// The album's gain and peak describe its MP3s as written, as the track values do.
void BatchRunner::TagAlbums()
{
    for (auto& [folder, album] : albums_) {
        std::vector<double> energies;
        double peak = 0;
        for (const AlbumSong& song : album.songs) {
            if (!song.written)
                continue;
            energies.insert(energies.end(), song.written->blockEnergies.begin(),
                            song.written->blockEnergies.end());
            peak = std::max(peak, song.written->peak);
        }
        const auto loudness = GatedLoudness(energies);
        for (AlbumSong& song : album.songs) {
            std::optional<ReplayGain> replayGain = song.tag.replayGain;
            // A cancelled batch leaves its albums incomplete: their songs get their own values only.
            if (replayGain && loudness && !Cancelled()) {
                replayGain->albumGainDb = -18.0 - *loudness;
                replayGain->albumPeak = peak;
            }
            try {
                WriteMp3Tag(song.tag.destination, song.tag.tags, replayGain, song.tag.file);
            } catch (const std::exception& error) {
                albumTagProblems_.push_back(
                    UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "%1: the MP3 has no tags: %2"),
                             {song.tag.destination, error.what()}));
            }
        }
    }
}

void BatchRunner::Work(std::deque<BatchJob>& jobs, const std::function<void(const BatchJob&)>& onFinished)
{
    AudioEngine engine;
    engine.Start(options_.engine);
    engine.SetDeferTags(!albums_.empty());
    currentRunner = this;
    for (;;) {
        BatchJob* job = nullptr;
        ClaimedDestination claim;
        Clock::time_point started;
        double cpuStarted = 0;
        bool skipped = false;
        {
            std::lock_guard guard(lock_);
            while (next_ < jobs.size() && jobs[next_].state != BatchJob::State::Waiting)
                ++next_;
            if (next_ == jobs.size() || Cancelled())
                break;
            job = &jobs[next_++];
            job->state = BatchJob::State::Running;
            started = Clock::now();
            cpuStarted = ThreadCpuSeconds();
            // Names are claimed in the order of the inputs, whatever the number of workers: a job has its
            // name (or is found finished) before the next job is handed out. Nothing is claimed for a job
            // that never starts.
            skipped = options_.skipExisting && SkipFinished(*job);
            if (!skipped)
                claim = ClaimDestination(*job);
        }
        const auto measure = [&](double encoderCpuSeconds) {
            job->wallSeconds = std::chrono::duration<double>(Clock::now() - started).count();
            job->cpuSeconds = ThreadCpuSeconds() - cpuStarted + encoderCpuSeconds;
        };
        if (skipped) {
            measure(0);
            std::lock_guard guard(lock_);
            onFinished(*job);
            continue;
        }
        if (options_.timeoutSeconds > 0)
            deadline = started + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(options_.timeoutSeconds));
        timedOut = false;
        job->destination = claim.path;
        bool converted = false;
        if (claim.path.empty()) {
            job->error = claim.error;
        } else {
            currentJob = job;
            cancelApplied = false;
            const auto album = albums_.find(AlbumOf(*job));
            if (album != albums_.end())
                engine.SetNextStreamGain(album->second.gainDb);
            converted = ConvertFile(engine, job->source, job->destination, RecordProgress,
                                    options_.encoderOptions, claim.file.Get());
            currentJob = nullptr;
            if (auto tag = engine.TakeDeferredTag(); tag && album != albums_.end()) {
                std::lock_guard guard(lock_);
                album->second.songs.push_back(AlbumSong{std::move(*tag), engine.LastOutputLevel()});
            }
            job->warnings = engine.Warnings();
            if (const auto& loudness = engine.LastFinished().loudness; converted && loudness) {
                job->loudnessLufs = loudness->integratedLufs;
                job->samplePeak = loudness->samplePeak;
            }
        }
        deadline.reset();
        if (!converted && timedOut) {
            char limit[32];
            std::snprintf(limit, sizeof limit, "%g", options_.timeoutSeconds);
            job->error = std::string("took longer than ") + limit + " s (--timeout)";
        }
        // A song cut short by a cancel has no fault of its own: it is unfinished, not failed.
        const bool interrupted = !converted && cancelApplied && !timedOut;
        if (!converted && !interrupted && job->error.empty()) {
            job->error = engine.LastError().empty() ? "the conversion did not reach the end of the song"
                                                    : engine.LastError();
            // The reader names the file itself; the display names it already.
            if (job->error.rfind(job->source + ": ", 0) == 0)
                job->error.erase(0, job->source.size() + 2);
        }
        measure(claim.path.empty() ? 0 : engine.LastFinished().encoderCpuSeconds);
        std::lock_guard guard(lock_);
        // A name left empty is given back when the run ends, not now: a later song of the same name would
        // take it here with one worker and not with two, and the names would depend on the timing.
        if (!converted && !claim.path.empty() && IsEmptyFile(claim)) {
            job->destination.clear();
            claim.file.Reset(); // a batch of thousands of failures must not run out of descriptors
            unwrittenClaims_.push_back(std::move(claim));
        }
        job->state = converted     ? BatchJob::State::Converted
                     : interrupted ? BatchJob::State::Interrupted
                                   : BatchJob::State::Failed;
        onFinished(*job);
    }
    currentRunner = nullptr;
}

std::string BatchRunner::PlainDestination(const BatchJob& job) const
{
    std::string folder = options_.outputFolder;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return DestinationCandidate(job.source, ExtractFileName(job.source), options_.outputFolder.empty(),
                                folder + job.outputSubfolder);
}

// Without tags the song's music length is the only measure of a finished MP3 (see ExistingMp3.h).
bool BatchRunner::SkipFinished(BatchJob& job) const
{
    const std::int64_t musicFrames = job.estimatedBytes / 4 - 10LL * 44100;
    if (!options_.engine.writeTags && job.estimatedBytes <= 0)
        return false;
    const auto finished =
        FindFinishedMp3(PlainDestination(job), job.source, options_.engine.writeTags, musicFrames);
    if (!finished)
        return false;
    job.destination = finished->path;
    job.position = job.size = finished->frames * 4;
    job.state = BatchJob::State::Skipped;
    return true;
}

ClaimedDestination BatchRunner::ClaimDestination(const BatchJob& job)
{
    if (!options_.outputFolder.empty()) {
        const std::string problem =
            MakeSubfolders(options_.outputFolder, job.outputSubfolder, createdFolders_);
        if (!problem.empty()) {
            ClaimedDestination unclaimed;
            unclaimed.error = problem;
            return unclaimed;
        }
    }
    // A resume takes over the empty claims a killed run left, so its names are those one run would give.
    return ClaimUniqueFileName(PlainDestination(job), IsNameTaken, HostDelimiters, options_.skipExisting);
}

} // namespace quenbrook::cli
