#include "ProgressDisplay.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace quenbrook::cli {
namespace {

int Percent(std::int64_t position, std::int64_t size)
{
    if (size <= 0)
        return 0;
    return static_cast<int>(std::clamp<std::int64_t>(position * 100 / size, 0, 100));
}

} // namespace

int OverallPercent(const std::deque<BatchJob>& jobs)
{
    double total = 0.0;
    double done = 0.0;
    for (const BatchJob& job : jobs) {
        const std::int64_t size = job.size.load(std::memory_order_relaxed);
        const double weight = static_cast<double>(size > 0 ? size : job.estimatedBytes);
        total += weight;
        switch (job.state.load()) {
        case BatchJob::State::Running:
            done += weight * Percent(job.position.load(std::memory_order_relaxed), size) / 100.0;
            break;
        case BatchJob::State::Converted:
        case BatchJob::State::Failed:
            done += weight;
            break;
        case BatchJob::State::Waiting:
            break;
        }
    }
    return total > 0.0 ? static_cast<int>(std::floor(100.0 * done / total)) : 0;
}

void ProgressDisplay::Erase()
{
    for (; drawnLines_ > 0; --drawnLines_)
        std::fputs("\x1b[1A\x1b[2K", out_);
}

void ProgressDisplay::Refresh(const std::deque<BatchJob>& jobs)
{
    if (!terminal_ || quiet_)
        return;
    Erase();
    std::size_t finished = 0;
    for (const BatchJob& job : jobs) {
        const auto state = job.state.load();
        if (state == BatchJob::State::Running) {
            std::fprintf(out_, "%4d%%  %s\n", Percent(job.position.load(), job.size.load()),
                         job.source.c_str());
            ++drawnLines_;
        } else if (state != BatchJob::State::Waiting) {
            ++finished;
        }
    }
    std::fprintf(out_, "%4d%%  overall (%zu of %zu files done)\n", OverallPercent(jobs), finished,
                 jobs.size());
    ++drawnLines_;
    std::fflush(out_);
}

void ProgressDisplay::Finished(const BatchJob& job)
{
    Erase();
    if (!job.warnings.empty()) {
        std::fflush(out_);
        for (const std::string& warning : job.warnings)
            std::fprintf(stderr, "quenbrook-convert: %s: %s\n", job.source.c_str(), warning.c_str());
        std::fflush(stderr);
    }
    if (job.state == BatchJob::State::Failed) {
        std::fflush(out_);
        std::fprintf(stderr, "quenbrook-convert: %s: %s\n", job.source.c_str(), job.error.c_str());
        std::fflush(stderr);
    } else if (!quiet_) {
        std::fprintf(out_, "%s -> %s\n", job.source.c_str(), job.destination.c_str());
        std::fflush(out_);
    }
}

void ProgressDisplay::Close()
{
    Erase();
    std::fflush(out_);
}

} // namespace quenbrook::cli
