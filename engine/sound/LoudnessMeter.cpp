#include "LoudnessMeter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace quenbrook {
namespace {

constexpr double LoudnessOffset = -0.691; // makes a 997 Hz full-scale sine in one channel read -3.01 LUFS
constexpr double AbsoluteGateLufs = -70.0;
constexpr double RelativeGateFactor = 0.1; // -10 LU below the mean of the blocks above the absolute gate

double EnergyOf(double lufs)
{
    return std::pow(10.0, (lufs - LoudnessOffset) / 10.0);
}

double LufsOf(double energy)
{
    return 10.0 * std::log10(energy) + LoudnessOffset;
}

// The filters' analogue prototypes, fitted to the published 48 kHz coefficients, so that every sample rate
// gets the same response through the bilinear transform.
constexpr double ShelfFrequency = 1681.974450955533;
constexpr double ShelfGainDb = 3.999843853973347;
constexpr double ShelfQ = 0.7071752369554196;
constexpr double ShelfBandGainExponent = 0.4996667741545416;
constexpr double HighPassFrequency = 38.13547087602444;
constexpr double HighPassQ = 0.5003270373238773;

// A denormal left in a filter's state after the music stops would slow every later sample down.
void FlushDenormal(double& value)
{
    if (std::fabs(value) < DBL_MIN)
        value = 0.0;
}

} // namespace

LoudnessMeter::LoudnessMeter(int sampleRate, int channels)
    : channels_(channels), subBlockFrames_((sampleRate + 5) / 10)
{
    if (channels < 1 || channels > 2)
        throw std::invalid_argument("the loudness meter measures mono or stereo, not " +
                                    std::to_string(channels) + " channels");
    if (sampleRate < 8000) // the shelf sits at 1.7 kHz: it needs a Nyquist frequency well above that
        throw std::invalid_argument("the loudness meter cannot measure at " + std::to_string(sampleRate) +
                                    " Hz");
    const double rate = sampleRate;

    double k = std::tan(std::numbers::pi * ShelfFrequency / rate);
    const double vh = std::pow(10.0, ShelfGainDb / 20.0);
    const double vb = std::pow(vh, ShelfBandGainExponent);
    double a0 = 1.0 + k / ShelfQ + k * k;
    shelf_.b0 = (vh + vb * k / ShelfQ + k * k) / a0;
    shelf_.b1 = 2.0 * (k * k - vh) / a0;
    shelf_.b2 = (vh - vb * k / ShelfQ + k * k) / a0;
    shelf_.a1 = 2.0 * (k * k - 1.0) / a0;
    shelf_.a2 = (1.0 - k / ShelfQ + k * k) / a0;

    k = std::tan(std::numbers::pi * HighPassFrequency / rate);
    a0 = 1.0 + k / HighPassQ + k * k;
    highPass_.b0 = 1.0;
    highPass_.b1 = -2.0;
    highPass_.b2 = 1.0;
    highPass_.a1 = 2.0 * (k * k - 1.0) / a0;
    highPass_.a2 = (1.0 - k / HighPassQ + k * k) / a0;
}

void LoudnessMeter::Add(const std::int16_t* interleaved, std::int64_t frames)
{
    AddFrames(interleaved, frames);
}

void LoudnessMeter::Add(const float* interleaved, std::int64_t frames)
{
    AddFrames(interleaved, frames);
}

template <typename Sample> void LoudnessMeter::AddFrames(const Sample* interleaved, std::int64_t frames)
{
    while (frames > 0) {
        const std::int64_t chunk = std::min(frames, subBlockFrames_ - subBlockFill_);
        if (channels_ == 2)
            Filter<2>(interleaved, chunk);
        else
            Filter<1>(interleaved, chunk);
        subBlockFill_ += chunk;
        if (subBlockFill_ == subBlockFrames_)
            CloseSubBlock();
        interleaved += chunk * channels_;
        frames -= chunk;
    }
    for (ChannelState& state : state_) {
        FlushDenormal(state.shelf1);
        FlushDenormal(state.shelf2);
        FlushDenormal(state.highPass1);
        FlushDenormal(state.highPass2);
    }
}

// Each section's state follows from its own previous value by one multiplication and one subtraction (the
// input's share is folded into c1 and c2): the shortest chain of dependent operations, which is what sets
// the pace here. Left and right go through it side by side in the two lanes of one vector; mono leaves the
// second lane at rest.
template <int Channels, typename Sample>
void LoudnessMeter::Filter(const Sample* interleaved, std::int64_t frames)
{
    const Biquad s = shelf_;
    const Biquad h = highPass_;
    const double sc1 = s.b1 - s.a1 * s.b0, sc2 = s.b2 - s.a2 * s.b0;
    const double hc1 = h.b1 - h.a1 * h.b0, hc2 = h.b2 - h.a2 * h.b0;
    constexpr double FullScale = std::is_same_v<Sample, float> ? 1.0 : 1.0 / 32768.0;
    using Pair = double __attribute__((vector_size(16)));
    Pair shelf1 = {state_[0].shelf1, state_[1].shelf1}, shelf2 = {state_[0].shelf2, state_[1].shelf2};
    Pair highPass1 = {state_[0].highPass1, state_[1].highPass1};
    Pair highPass2 = {state_[0].highPass2, state_[1].highPass2};
    Pair sum = {0, 0};
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        const Sample* at = interleaved + frame * Channels;
        const double right = Channels == 2 ? at[Channels - 1] : 0;
        const Pair x = Pair{static_cast<double>(at[0]), right} * FullScale;
        const Pair shelved = s.b0 * x + shelf1;
        const Pair nextShelf1 = (sc1 * x + shelf2) - s.a1 * shelf1;
        shelf2 = sc2 * x - s.a2 * shelf1;
        shelf1 = nextShelf1;
        const Pair weighted = h.b0 * shelved + highPass1;
        const Pair nextHighPass1 = (hc1 * shelved + highPass2) - h.a1 * highPass1;
        highPass2 = hc2 * shelved - h.a2 * highPass1;
        highPass1 = nextHighPass1;
        sum += weighted * weighted;
    }
    for (int c = 0; c < 2; ++c)
        state_[c] = {shelf1[c], shelf2[c], highPass1[c], highPass2[c]};
    // Left and right weigh 1.0 each.
    subBlockSum_ += sum[0] + sum[1];
    // A loop of its own, which the compiler turns into vector instructions.
    Sample low = 0, high = 0;
    for (std::int64_t i = 0; i < frames * Channels; ++i) {
        low = std::min(low, interleaved[i]);
        high = std::max(high, interleaved[i]);
    }
    peak_ = std::max({peak_, -static_cast<double>(low) * FullScale, static_cast<double>(high) * FullScale});
}

// Gating blocks are 400 ms long and start every 100 ms: each one is the sum of four sub-blocks.
void LoudnessMeter::CloseSubBlock()
{
    const double block = std::accumulate(previousSubBlocks_.begin(), previousSubBlocks_.end(), subBlockSum_);
    ++closedSubBlocks_;
    if (closedSubBlocks_ >= 4) {
        const double energy = block / static_cast<double>(4 * subBlockFrames_);
        if (energy >= EnergyOf(AbsoluteGateLufs))
            blockEnergies_.push_back(energy);
    }
    std::rotate(previousSubBlocks_.begin(), previousSubBlocks_.begin() + 1, previousSubBlocks_.end());
    previousSubBlocks_.back() = subBlockSum_;
    subBlockSum_ = 0;
    subBlockFill_ = 0;
}

std::optional<double> GatedLoudness(const std::vector<double>& blockEnergies)
{
    if (blockEnergies.empty())
        return std::nullopt;
    const double relativeGate = RelativeGateFactor *
                                std::accumulate(blockEnergies.begin(), blockEnergies.end(), 0.0) /
                                static_cast<double>(blockEnergies.size());
    double gatedSum = 0;
    std::size_t gatedCount = 0;
    for (const double energy : blockEnergies) {
        if (energy >= relativeGate) {
            gatedSum += energy;
            ++gatedCount;
        }
    }
    if (gatedCount == 0)
        return std::nullopt;
    return LufsOf(gatedSum / static_cast<double>(gatedCount));
}

void LoudnessMeter::Scale(double gainDb)
{
    const double energyFactor = std::pow(10.0, gainDb / 10.0);
    for (double& energy : blockEnergies_)
        energy *= energyFactor;
    // Blocks a lowered level takes below the absolute gate would not have been kept.
    std::erase_if(blockEnergies_, [](double energy) { return energy < EnergyOf(AbsoluteGateLufs); });
    peak_ *= std::pow(10.0, gainDb / 20.0);
}

std::optional<TrackLoudness> LoudnessMeter::Result() const
{
    const auto integrated = GatedLoudness(blockEnergies_);
    if (!integrated)
        return std::nullopt;
    TrackLoudness loudness;
    loudness.integratedLufs = *integrated;
    loudness.samplePeak = peak_;
    return loudness;
}

} // namespace quenbrook
