/*
 * Feeds audio to libebur128 on a worker thread through one shared buffer. Add copies frames into
 * `pending_` under `lock_`; Measure swaps the whole buffer out, measures it unlocked, and flags
 * `measuring_` meanwhile; Result waits until the buffer is empty and nothing is being measured.
 * One condition variable carries every change, so each side notifies after each step. The
 * destructor raises `stop_` and joins, but the worker leaves only with an empty buffer, so frames
 * already added are still measured first.
 */
#include "LoudnessMeter.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quenbrook {

struct LoudnessMeter::State
{
    ebur128_state* meter = nullptr;
    ~State() { ebur128_destroy(&meter); }
};

LoudnessMeter::LoudnessMeter(int sampleRate, int channels)
    : state_(std::make_unique<State>()), channels_(channels),
      maxPending_(static_cast<std::size_t>(sampleRate) * static_cast<std::size_t>(channels))
{
    state_->meter = ebur128_init(static_cast<unsigned>(channels), static_cast<unsigned long>(sampleRate),
                                 EBUR128_MODE_I | EBUR128_MODE_SAMPLE_PEAK);
    if (state_->meter == nullptr)
        throw std::runtime_error("the loudness meter could not be set up");
    worker_ = std::thread([this] { Measure(); });
}

LoudnessMeter::~LoudnessMeter()
{
    {
        std::lock_guard guard(lock_);
        stop_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void LoudnessMeter::Add(const std::int16_t* interleaved, std::int64_t frames)
{
    if (frames <= 0)
        return;
    std::unique_lock guard(lock_);
    // Waits only while a full second (sampleRate × channels samples) or more is queued, so the
    // buffer may overshoot by one block.
    changed_.wait(guard, [this] { return pending_.size() < maxPending_; });
    pending_.insert(pending_.end(), interleaved, interleaved + frames * channels_);
    guard.unlock();
    changed_.notify_all();
}

void LoudnessMeter::Measure()
{
    std::vector<std::int16_t> taken;
    std::unique_lock guard(lock_);
    for (;;) {
        changed_.wait(guard, [this] { return stop_ || !pending_.empty(); });
        // Reached with nothing pending only when `stop_` is set.
        if (pending_.empty())
            return;
        // `taken` is empty here, so the swap empties `pending_` and both vectors keep their
        // capacity.
        taken.swap(pending_);
        measuring_ = true;
        guard.unlock();
        // Wakes an Add that was waiting for room.
        changed_.notify_all();
        ebur128_add_frames_short(state_->meter, taken.data(),
                                 taken.size() / static_cast<std::size_t>(channels_));
        taken.clear();
        guard.lock();
        measuring_ = false;
        // Wakes Result, which waits for `measuring_` to fall.
        changed_.notify_all();
    }
}

std::optional<TrackLoudness> LoudnessMeter::Result()
{
    std::unique_lock guard(lock_);
    changed_.wait(guard, [this] { return pending_.empty() && !measuring_; });
    TrackLoudness loudness;
    // A loudness that is not finite counts as no measurement.
    if (ebur128_loudness_global(state_->meter, &loudness.integratedLufs) != EBUR128_SUCCESS ||
        !std::isfinite(loudness.integratedLufs))
        return std::nullopt;
    for (int channel = 0; channel < channels_; ++channel) {
        double peak = 0;
        // A channel whose peak cannot be read adds nothing to the maximum.
        if (ebur128_sample_peak(state_->meter, static_cast<unsigned>(channel), &peak) == EBUR128_SUCCESS)
            loudness.samplePeak = std::max(loudness.samplePeak, peak);
    }
    return loudness;
}

} // namespace quenbrook
