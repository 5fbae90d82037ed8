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
    : state_(std::make_unique<State>()), channels_(channels)
{
    state_->meter = ebur128_init(static_cast<unsigned>(channels), static_cast<unsigned long>(sampleRate),
                                 EBUR128_MODE_I | EBUR128_MODE_SAMPLE_PEAK);
    if (state_->meter == nullptr)
        throw std::runtime_error("the loudness meter could not be set up");
}

LoudnessMeter::~LoudnessMeter() = default;

void LoudnessMeter::Add(const std::int16_t* interleaved, std::int64_t frames)
{
    if (frames > 0)
        ebur128_add_frames_short(state_->meter, interleaved, static_cast<std::size_t>(frames));
}

std::optional<TrackLoudness> LoudnessMeter::Result() const
{
    TrackLoudness loudness;
    if (ebur128_loudness_global(state_->meter, &loudness.integratedLufs) != EBUR128_SUCCESS ||
        !std::isfinite(loudness.integratedLufs))
        return std::nullopt;
    for (int channel = 0; channel < channels_; ++channel) {
        double peak = 0;
        if (ebur128_sample_peak(state_->meter, static_cast<unsigned>(channel), &peak) == EBUR128_SUCCESS)
            loudness.samplePeak = std::max(loudness.samplePeak, peak);
    }
    return loudness;
}

} // namespace quenbrook
