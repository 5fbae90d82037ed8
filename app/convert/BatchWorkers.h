#pragma once

#include "AudioEngine.h"
#include "BatchJob.h"

#include <deque>
#include <functional>
#include <mutex>

namespace quenbrook::cli {

// What a worker does with one job. It is called holding `held`, the batch's lock, as the job is handed out,
// so that what it does before releasing it (choosing a name) follows the jobs' order whatever the number
// of workers; it releases the lock while the job runs and may take it again.
using JobWork = std::function<void(AudioEngine& engine, BatchJob& job, std::unique_lock<std::mutex>& held)>;

// The batch's one worker loop: up to `workers` threads (never more than there are jobs), each with an
// engine of its own started with `settings` and handed to `prepare`, take the waiting jobs in their order
// until none is left or `stopped` says so, and return when all have ended.
void RunWorkers(std::deque<BatchJob>& jobs, int workers, const AudioEngineSettings& settings,
                std::mutex& lock, const std::function<bool()>& stopped,
                const std::function<void(AudioEngine&)>& prepare, const JobWork& work);

} // namespace quenbrook::cli
