/*
 * The base of the encoders that run on the caller's thread. Offer checks that the data is whole
 * frames and hands them to the subclass's Write; FinishStep calls Close once, and Abandon calls
 * Drop. Each subclass call is wrapped by Timed, which adds the thread's processor time and turns
 * an exception into a stored error. Once an error is stored, every later call fails.
 */
#include "InProcessEncoder.h"

#include <ctime>
#include <stdexcept>

namespace quenbrook {
namespace {

double ThreadCpuSeconds()
{
    timespec now{};
    // CLOCK_THREAD_CPUTIME_ID counts only this thread's processor time, not the time of other
    // threads.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

template <typename Work> bool InProcessEncoder::Timed(Work&& work)
{
    // Once an error is stored, no more work is done.
    if (!error_.empty())
        return false;
    const double start = ThreadCpuSeconds();
    try {
        work();
    } catch (const std::exception& error) {
        error_ = error.what();
        // An exception with an empty message still leaves a non-empty error, so that
        // error_.empty() keeps meaning success.
        if (error_.empty())
            error_ = "cannot write " + name_;
    }
    cpuSeconds_ += ThreadCpuSeconds() - start;
    return error_.empty();
}

bool InProcessEncoder::Offer(const void* data, std::size_t size, bool)
{
    // Bytes per frame are 2 per 16-bit sample times the channels; for stereo, 4096 frames are
    // 16384 bytes. The wait flag is ignored, since the write happens inside this call.
    const std::size_t frameBytes = 2 * static_cast<std::size_t>(channels_);
    if (closed_ || size % frameBytes != 0) {
        if (error_.empty())
            error_ = "the audio for " + name_ + " did not come in whole frames";
        return false;
    }
    return Timed(
        [&] { Write(static_cast<const std::int16_t*>(data), static_cast<std::int64_t>(size / frameBytes)); });
}

std::optional<bool> InProcessEncoder::FinishStep(bool complete)
{
    // The work finishes within one call and never returns nullopt; later calls repeat the outcome.
    if (closed_)
        return error_.empty();
    closed_ = true;
    if (!complete) {
        Drop();
        if (error_.empty())
            error_ = "the encoding of " + name_ + " stopped before the end of the audio";
        return false;
    }
    return Timed([&] { Close(); });
}

void InProcessEncoder::Abandon()
{
    if (!closed_)
        Drop();
    closed_ = true;
}

} // namespace quenbrook
