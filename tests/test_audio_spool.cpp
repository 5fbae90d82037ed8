// The spool between rendering and encoding: what goes in comes back, and no file is ever left behind.

#include "AudioSpool.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

// Builds count stereo frames as 2*count floats, each one distinct: count 2 and offset 1 give 1,
// 1.5, 2, 2.5.
std::vector<float> Frames(std::int64_t count, float offset)
{
    std::vector<float> frames(static_cast<std::size_t>(2 * count));
    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i] = offset + static_cast<float>(i) * 0.5f;
    return frames;
}

bool IsEmpty(const std::filesystem::path& folder)
{
    return std::filesystem::directory_iterator(folder) == std::filesystem::directory_iterator();
}

class AudioSpoolTest : public testing::TestWithParam<std::size_t>
{
  protected:
    // TMPDIR points at this test's own folder, so any file the spool makes would appear there for
    // IsEmpty to see.
    void SetUp() override { setenv("TMPDIR", tmp.Path().c_str(), 1); }
    void TearDown() override { unsetenv("TMPDIR"); }
    TempDir tmp;
};

// Odd write and read sizes cross every buffer boundary, in memory and on disk alike.
TEST_P(AudioSpoolTest, GivesBackWhatWentInAndLeavesNoFile)
{
    const std::size_t memoryBytes = GetParam();
    std::vector<float> all;
    {
        quenbrook::AudioSpool spool(memoryBytes);
        for (int block = 0; block < 60; ++block) {
            // Blocks grow from 1000 to 3183 frames, 125490 frames in all, or 1003920 bytes: the 64
            // MiB spool stays in memory, while the 4096 and 300000 byte spools go to disk.
            const auto frames = Frames(1000 + 37 * block, static_cast<float>(block));
            spool.Write(frames.data(), static_cast<std::int64_t>(frames.size() / 2));
            all.insert(all.end(), frames.begin(), frames.end());
        }
        EXPECT_EQ(spool.OnDisk(), all.size() * sizeof(float) > memoryBytes);
        EXPECT_TRUE(IsEmpty(tmp.Path())) << "the temporary file has a name";

        // A second pass (a song encoded again at a lower gain) reads the same frames from the start.
        for (int pass = 0; pass < 2; ++pass) {
            std::vector<float> back(all.size());
            std::int64_t read = 0;
            // Read sizes follow want*3 % 5003 + 1, for example 777, 2332, 1994, so they stay
            // between 1 and 5003 frames and are capped at what remains.
            for (std::int64_t want = 777 + pass; read < spool.Frames(); want = want * 3 % 5003 + 1)
                read += spool.Read(back.data() + 2 * read, std::min(want, spool.Frames() - read));
            EXPECT_EQ(read, static_cast<std::int64_t>(all.size() / 2));
            // Once every frame has been read, a further Read returns 0.
            EXPECT_EQ(spool.Read(back.data(), 10), 0);
            EXPECT_EQ(back, all) << "pass " << pass;
            // Rewind sets the next pass back to frame 0.
            spool.Rewind();
        }
    }
    EXPECT_TRUE(IsEmpty(tmp.Path()));
}

INSTANTIATE_TEST_SUITE_P(Bounds, AudioSpoolTest,
                         testing::Values(std::size_t{64} << 20, std::size_t{4096}, std::size_t{300000}));

TEST(AudioSpoolFailureTest, SaysWhyWhenTheFolderCannotTakeTheFile)
{
    // 1000 frames are 8000 bytes, over the 1024-byte limit, so Write must open a file in the
    // missing folder, and its error must name that folder.
    setenv("TMPDIR", "/nonexistent/quenbrook", 1);
    quenbrook::AudioSpool spool(1024);
    const auto frames = Frames(1000, 0);
    try {
        spool.Write(frames.data(), 1000);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/quenbrook"), std::string::npos)
            << error.what();
    }
    unsetenv("TMPDIR");
}

} // namespace
