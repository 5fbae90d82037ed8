#include "BatchRunner.h"

#include "ConvertFile.h"
#include "DestinationClaim.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace quenbrook::cli {
namespace {

// The progress callback is a plain function; each worker points it at the job it is converting.
thread_local BatchJob* currentJob = nullptr;

void RecordProgress(std::int64_t position, std::int64_t size, bool& /*cancel*/)
{
    if (currentJob != nullptr) {
        currentJob->position.store(position, std::memory_order_relaxed);
        currentJob->size.store(size, std::memory_order_relaxed);
    }
}

} // namespace

void BatchRunner::Run(std::deque<BatchJob>& jobs, const std::function<void(const BatchJob&)>& onFinished)
{
    const int workers = std::max(1, std::min<int>(options_.jobs, static_cast<int>(jobs.size())));
    AudioEngine::PrepareSynthesis();
    std::vector<std::thread> threads;
    for (int i = 0; i < workers; ++i)
        threads.emplace_back([&] { Work(jobs, onFinished); });
    for (std::thread& thread : threads)
        thread.join();
}

void BatchRunner::Work(std::deque<BatchJob>& jobs, const std::function<void(const BatchJob&)>& onFinished)
{
    AudioEngine engine;
    engine.Start(options_.engine);
    for (;;) {
        BatchJob* job = nullptr;
        {
            std::lock_guard guard(lock_);
            while (next_ < jobs.size() && jobs[next_].state != BatchJob::State::Waiting)
                ++next_;
            if (next_ == jobs.size())
                break;
            job = &jobs[next_++];
            job->state = BatchJob::State::Running;
        }
        const ClaimedDestination claim = ClaimDestination(job->source);
        job->destination = claim.path;
        bool converted = false;
        if (claim.path.empty()) {
            job->error = claim.error;
        } else {
            currentJob = job;
            converted = ConvertFile(engine, job->source, job->destination, RecordProgress);
            currentJob = nullptr;
            job->warnings = engine.Warnings();
            if (!converted)
                ReleaseUnwrittenClaim(claim);
        }
        if (!converted && job->error.empty()) {
            job->error = engine.LastError().empty() ? "the conversion did not reach the end of the song"
                                                    : engine.LastError();
            // The reader names the file itself; the display names it already.
            if (job->error.rfind(job->source + ": ", 0) == 0)
                job->error.erase(0, job->source.size() + 2);
        }
        job->state = converted ? BatchJob::State::Converted : BatchJob::State::Failed;
        std::lock_guard guard(lock_);
        onFinished(*job);
    }
}

ClaimedDestination BatchRunner::ClaimDestination(const std::string& source) const
{
    return ClaimUniqueFileName(DestinationCandidate(source, ExtractFileName(source),
                                                    options_.outputFolder.empty(), options_.outputFolder));
}

} // namespace quenbrook::cli
