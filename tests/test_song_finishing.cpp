// A song's way to a finished file, phase by phase, with the real synthesizer and a real lame that lifts the
// peaks (so that the MP3 is measured and encoded again) and takes a second to exit: wherever the caller
// stops, it is heard at once, and nothing of the song is left.
#include "AudioEngine.h"
#include "HiddenFiles.h"
#include "LevelPhase.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

using namespace quenbrook;
namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

class SongFinishingTest : public testing::TestWithParam<LevelPhase>
{
  protected:
    void SetUp() override
    {
        fs::create_directories(dir.Path() / "bin");
        std::ofstream(dir / "bin/lame") << "#!/bin/sh\n/usr/bin/lame --scale 1.4 \"$@\"\nstatus=$?\nsleep 1\n"
                                           "exit $status\n";
        fs::permissions(dir / "bin/lame", fs::perms::owner_all);
        AudioEngineSettings settings;
        settings.soundFontPath = QUENBROOK_SMALL_SOUNDFONT;
        settings.encoderPath = dir / "bin/lame";
        // Loud enough that its peaks bound its gain: the lifted MP3 passes the ceiling.
        settings.loudnessTarget = -9;
        engine.Start(settings);
    }

    TempDir dir;
    AudioEngine engine;
};

TEST_P(SongFinishingTest, AStopInThisPhaseIsHeardAtOnceAndLeavesNothing)
{
    const StreamHandle stream = engine.StreamCreateFile(QUENBROOK_TEST_DATA "/short.mid");
    ASSERT_NE(stream, 0u) << engine.LastError();
    ASSERT_TRUE(engine.EncodeStart(stream, EncoderInvocation{"", {"-V5"}, dir / "song.mp3", -1}))
        << engine.LastError();
    std::array<unsigned char, 20000> block{};
    Clock::duration longestPull{};
    bool reached = false;
    while (engine.ChannelIsActive(stream)) {
        if (engine.Phase(stream) == GetParam()) {
            reached = true;
            break;
        }
        const auto started = Clock::now();
        engine.ChannelGetData(stream, block.data(), static_cast<std::int64_t>(block.size()));
        longestPull = std::max(longestPull, Clock::now() - started);
        ASSERT_TRUE(engine.EncodeIsActive(stream)) << engine.LastError();
    }
    ASSERT_TRUE(reached) << LevelPhaseName(GetParam()) << " was never reached";
    const auto stopped = Clock::now();
    EXPECT_FALSE(engine.StreamFree(stream));
    const double stopSeconds = Seconds(Clock::now() - stopped);
    std::cout << LevelPhaseName(GetParam()) << ": longest pull " << Seconds(longestPull) << " s, stop "
              << stopSeconds << " s\n";
    // The bound is loose for a loaded machine; before each pull did a bounded step, the finishing took
    // seconds in one call, and a stop during it ten or more.
    EXPECT_LT(stopSeconds, 2.0);
    EXPECT_LT(Seconds(longestPull), 2.0);
    EXPECT_FALSE(fs::exists(dir / "song.mp3"));
    EXPECT_EQ(HiddenFilesIn(dir.Path()), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Phases, SongFinishingTest,
                         testing::Values(LevelPhase::Delivering, LevelPhase::EndingEncoder,
                                         LevelPhase::Measuring, LevelPhase::EncodingAgain),
                         [](const auto& info) { return std::string(LevelPhaseName(info.param)); });

// Left alone, the same song goes through every phase to a final, tagged file under its name, and its
// progress reaches the end only then.
TEST_F(SongFinishingTest, LeftAloneTheSongEndsFinalAndPublished)
{
    const StreamHandle stream = engine.StreamCreateFile(QUENBROOK_TEST_DATA "/short.mid");
    ASSERT_NE(stream, 0u) << engine.LastError();
    ASSERT_TRUE(engine.EncodeStart(stream, EncoderInvocation{"", {"-V5"}, dir / "song.mp3", -1}));
    std::array<unsigned char, 20000> block{};
    std::vector<LevelPhase> seen;
    while (engine.ChannelIsActive(stream)) {
        if (seen.empty() || seen.back() != *engine.Phase(stream))
            seen.push_back(*engine.Phase(stream));
        EXPECT_LT(engine.ChannelGetPosition(stream), engine.ChannelGetLength(stream));
        EXPECT_FALSE(fs::exists(dir / "song.mp3")) << "published before it was final";
        engine.ChannelGetData(stream, block.data(), static_cast<std::int64_t>(block.size()));
    }
    EXPECT_EQ(engine.Phase(stream), LevelPhase::Final) << engine.LastError();
    EXPECT_EQ(engine.ChannelGetPosition(stream), engine.ChannelGetLength(stream));
    EXPECT_TRUE(engine.StreamFree(stream)) << engine.LastError();
    EXPECT_NE(std::find(seen.begin(), seen.end(), LevelPhase::EncodingAgain), seen.end());
    EXPECT_GT(fs::file_size(dir / "song.mp3"), 1000u);
    EXPECT_EQ(HiddenFilesIn(dir.Path()), std::vector<std::string>());
}

} // namespace
