// Stepping the global gain of MP3s the real lame wrote: the decoded audio is the old audio times exactly
// 2^(steps/4), the player still finds every sample (gapless data read), and lame's Info tag stays true.
#include "LameEncode.h"
#include "Mp3Decoder.h"
#include "Mp3GainStep.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

std::vector<float> Decode(const std::string& path)
{
    std::vector<float> samples;
    quenbrook::DecodeMp3(path, [&](const float* block, std::size_t count, int) {
        samples.insert(samples.end(), block, block + count);
    });
    return samples;
}

void Step(const std::string& path, int steps)
{
    const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    try {
        quenbrook::StepMp3Gain(fd, steps, path);
    } catch (...) {
        close(fd);
        throw;
    }
    close(fd);
}

struct EncodeCase
{
    const char* label;
    std::vector<std::string> lameOptions;
    bool infoFrame;
};

void PrintTo(const EncodeCase& c, std::ostream* out)
{
    *out << c.label;
}

class GainStep : public testing::TestWithParam<EncodeCase>
{
};

TEST_P(GainStep, ScalesTheDecodedAudioExactlyAndKeepsTheLameTagTrue)
{
    TempDir dir;
    const Bytes original = EncodeChords(dir, GetParam().lameOptions);
    const std::string before = dir / "before.mp3";
    WriteBytes(before, original);
    const std::vector<float> reference = Decode(before);
    ASSERT_GT(reference.size(), 30000u); // three seconds, whatever the rate and channels
    const float peak = std::abs(*std::max_element(
        reference.begin(), reference.end(), [](float a, float b) { return std::abs(a) < std::abs(b); }));

    const quenbrook::LameTagState lameTag = quenbrook::ReadLameTag(original, before);
    ASSERT_EQ(lameTag.present, GetParam().infoFrame);
    // The CRC algorithms are checked against lame itself: what it stored is what we compute.
    EXPECT_EQ(lameTag.computedMusicCrc, lameTag.storedMusicCrc);
    EXPECT_EQ(lameTag.computedTagCrc, lameTag.storedTagCrc);

    for (int steps : {2, -3}) {
        SCOPED_TRACE("steps " + std::to_string(steps));
        const std::string path = dir / ("stepped" + std::to_string(steps) + ".mp3");
        WriteBytes(path, original);
        Step(path, steps);
        const Bytes changed = ReadBytes(path);
        ASSERT_EQ(changed.size(), original.size());

        const std::vector<float> stepped = Decode(path);
        ASSERT_EQ(stepped.size(), reference.size());
        const double factor = std::exp2(steps / 4.0);
        double worst = 0;
        for (std::size_t i = 0; i < stepped.size(); ++i)
            worst = std::max(worst, std::abs(stepped[i] - factor * reference[i]));
        EXPECT_LT(worst, 1e-5 * peak) << "peak " << peak;

        const quenbrook::LameTagState tag = quenbrook::ReadLameTag(changed, path);
        if (tag.present) {
            EXPECT_EQ(tag.computedMusicCrc, tag.storedMusicCrc);
            EXPECT_NE(tag.storedMusicCrc, lameTag.storedMusicCrc);
            EXPECT_EQ(tag.computedTagCrc, tag.storedTagCrc);
            EXPECT_EQ(tag.mp3GainSteps, steps);
            EXPECT_EQ(tag.radioGainSet, lameTag.radioGainSet);
            EXPECT_EQ(tag.radioGainTenthsDb, lameTag.radioGainTenthsDb - std::lround(steps * 15.0515));
            EXPECT_NEAR(tag.peak, lameTag.peak * factor, 1.0);
        }

        // Stepping back checks every frame's CRC before it changes anything, and gives lame's bytes again
        // (but for a measured peak, which is rounded at each step).
        Step(path, -steps);
        if (lameTag.peak == 0) {
            EXPECT_EQ(ReadBytes(path), original);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    LameOutputs, GainStep,
    testing::Values(EncodeCase{"JointStereoVbr", {"-V5"}, true},
                    EncodeCase{"MeasuredPeak", {"-V5", "--replaygain-accurate"}, true},
                    EncodeCase{"CbrWithCrc", {"-b", "128", "-p"}, true},
                    EncodeCase{"Mpeg2", {"--resample", "22.05", "-V5"}, true},
                    EncodeCase{"Mpeg25Mono", {"--resample", "11.025", "-m", "m", "-V7"}, true},
                    EncodeCase{"Mono", {"-m", "m"}, true},
                    EncodeCase{"NoInfoFrame", {"-t", "-b", "96"}, false},
                    EncodeCase{"Id3v2AndId3v1", {"-V5", "--tt", "Title", "--add-id3v2"}, true}),
    [](const testing::TestParamInfo<EncodeCase>& info) { return std::string(info.param.label); });

struct RefusedCase
{
    const char* label;
    void (*damage)(Bytes&);
    int steps;
    const char* reason;
};

void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.label;
}

// lame's Info frame in a 44.1 kHz MPEG-1 file is one 128 kbit/s frame: the audio starts at byte 417.
constexpr std::size_t FirstAudioFrame = 417;

class GainStepRefused : public testing::TestWithParam<RefusedCase>
{
};

TEST_P(GainStepRefused, LeavesTheFileUnchanged)
{
    TempDir dir;
    Bytes bytes = EncodeChords(dir, {"-V5"});
    ASSERT_GT(bytes.size(), FirstAudioFrame + 4);
    ASSERT_EQ(bytes[FirstAudioFrame], 0xFF);
    GetParam().damage(bytes);
    const std::string path = dir / "song.mp3";
    WriteBytes(path, bytes);
    try {
        Step(path, GetParam().steps);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find(GetParam().reason), std::string::npos) << error.what();
    }
    EXPECT_EQ(ReadBytes(path), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, GainStepRefused,
    testing::Values(RefusedCase{"NotAnMp3",
                                [](Bytes& b) {
                                    std::mt19937 random(7);
                                    std::generate(b.begin(), b.end(), [&] { return std::uint8_t(random()); });
                                    b[0] = 0x42;
                                },
                                1, "does not begin with an MPEG audio frame"},
                    RefusedCase{"GainPast255", [](Bytes&) {}, 200, "would leave the range 0 to 255"},
                    RefusedCase{"GarbageBetweenFrames",
                                [](Bytes& b) { b.insert(b.begin() + FirstAudioFrame, 100, 0x55); }, -1,
                                "no MPEG audio frame at byte 417"},
                    RefusedCase{"IntensityStereo",
                                [](Bytes& b) {
                                    b[FirstAudioFrame + 3] =
                                        std::uint8_t((b[FirstAudioFrame + 3] & 0x0F) | 0x50);
                                },
                                2, "intensity stereo"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.label); });

} // namespace
