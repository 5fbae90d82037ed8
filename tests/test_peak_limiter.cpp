/*
 * Checks PeakLimiter on interleaved stereo buffers built from a function of the frame index. Loud
 * shapes fed in ever-changing block sizes must end at or under the ceiling without being limited
 * far below it. Quiet audio must come out exactly as it went in, only delayed by Latency() frames.
 * After a short loud burst, the gain must hold down for a while and then fully return.
 */
#include "PeakLimiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace quenbrook;

namespace {

constexpr int Rate = 44100;
constexpr float Ceiling = 0.8912509f;

// Frame i goes to both channels, at indices 2i and 2i+1.
std::vector<float> Signal(std::size_t frames, const std::function<float(std::size_t)>& at)
{
    std::vector<float> stereo(2 * frames);
    for (std::size_t i = 0; i < frames; ++i)
        stereo[2 * i] = stereo[2 * i + 1] = at(i);
    return stereo;
}

// Covers frames [fromFrame, toFrame) and stops at the buffer's end, which the default reaches.
float Peak(const std::vector<float>& stereo, std::size_t fromFrame = 0, std::size_t toFrame = SIZE_MAX)
{
    float peak = 0.0f;
    for (std::size_t i = 2 * fromFrame; i < std::min(stereo.size(), 2 * toFrame); ++i)
        peak = std::max(peak, std::fabs(stereo[i]));
    return peak;
}

struct Shape
{
    const char* name;
    std::function<float(std::size_t)> at;
};

class PeakLimiterTest : public testing::TestWithParam<Shape>
{
};

// Loud material of every shape stays at or below the ceiling, in blocks of any size.
TEST_P(PeakLimiterTest, NeverExceedsTheCeiling)
{
    std::vector<float> audio = Signal(2 * Rate, GetParam().at);
    PeakLimiter limiter(Rate, Ceiling);
    // Block sizes run 1, 4, 7, …, 997, then 3, 6, 9, … because block % 997 + 3 wraps at 997; the
    // last block is cut to the frames left.
    for (std::size_t done = 0, block = 1; done < audio.size() / 2; done += block, block = block % 997 + 3)
        limiter.Process(audio.data() + 2 * done, std::min(block, audio.size() / 2 - done));
    EXPECT_LE(Peak(audio), Ceiling);
    // A lower bound too, so that simply silencing the audio cannot pass.
    EXPECT_GT(Peak(audio), 0.5f * Ceiling) << "limited far more than needed";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PeakLimiterTest,
    testing::Values(
        Shape{"Step", [](std::size_t i) { return i < Rate / 2 ? 0.3f : 2.0f; }},
        Shape{"Spike", [](std::size_t i) { return i == Rate ? 4.0f : 0.5f; }},
        // Peaks a hair above the ceiling, where a rounding shortcut could let them through.
        Shape{"HairAboveTheCeiling", [](std::size_t i) { return i % 441 == 0 ? 1.00005f * Ceiling : 0.5f; }},
        Shape{"LoudSine",
              [](std::size_t i) { return 1.5f * static_cast<float>(std::sin(i * 2 * M_PI * 440 / Rate)); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PeakLimiterGainTest, QuietAudioPassesBitForBitAfterTheLatency)
{
    const auto original =
        Signal(Rate, [](std::size_t i) { return 0.8f * static_cast<float>(std::sin(i * 0.01)); });
    std::vector<float> audio = original;
    PeakLimiter limiter(Rate, Ceiling);
    limiter.Process(audio.data(), Rate);
    // Latency counts frames, so the shift in interleaved samples is twice it; the equality is
    // exact, not approximate.
    const std::size_t latency = limiter.Latency();
    for (std::size_t i = 2 * latency; i < audio.size(); ++i)
        ASSERT_EQ(audio[i], original[i - 2 * latency]) << "sample " << i;
}

TEST(PeakLimiterGainTest, GainComesBackAfterTheRelease)
{
    // One loud burst, then quiet audio: after a second the quiet part is untouched again.
    const auto at = [](std::size_t i) { return i >= Rate / 10 && i < Rate / 10 + 100 ? 3.0f : 0.5f; };
    std::vector<float> audio = Signal(2 * Rate, at);
    PeakLimiter limiter(Rate, Ceiling);
    limiter.Process(audio.data(), 2 * Rate);
    // The burst spans frames 4410 to 4509; 300 frames after it ends, the quiet 0.5 must still come
    // out reduced.
    EXPECT_LT(Peak(audio, Rate / 10 + 400, Rate / 10 + 1000), 0.49f) << "no gain reduction after the burst";
    // From 1.5 s to 2 s the quiet part must be exactly 0.5 again.
    EXPECT_EQ(Peak(audio, Rate + Rate / 2, 2 * Rate), 0.5f);
}

} // namespace
