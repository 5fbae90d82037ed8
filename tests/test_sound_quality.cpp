// The rendered sound: loud songs do not clip, quiet songs are untouched by the limiter.

#include "AudioEngine.h"
#include "ConvertFile.h"
#include "Mp3Decode.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quenbrook;

namespace {

const std::string FullFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

// The whole stream's PCM, pulled as the conversion would pull it, without an encoder.
std::vector<std::int16_t> Render(AudioEngine& engine, const std::string& song)
{
    const StreamHandle stream = engine.StreamCreateFile(song);
    EXPECT_NE(stream, 0u) << engine.LastError();
    std::vector<std::int16_t> pcm;
    std::vector<std::int16_t> block(ConversionBlockSize / 2);
    while (stream != 0 && engine.ChannelIsActive(stream)) {
        const auto bytes = engine.ChannelGetData(stream, block.data(), ConversionBlockSize);
        pcm.insert(pcm.end(), block.begin(), block.begin() + bytes / 2);
    }
    engine.StreamFree(stream);
    return pcm;
}

AudioEngineSettings Settings(bool limiter)
{
    AudioEngineSettings settings;
    settings.soundFontPath = FullFont;
    settings.limiter = limiter;
    return settings;
}

TEST(SoundQualityTest, DenseSongClipsWithoutTheLimiterAndNotWithIt)
{
    AudioEngine engine;
    engine.Start(Settings(false));
    const std::string dense = QUENBROOK_TEST_DATA "/dense.mid";
    EXPECT_GT(ClippedSamples(Render(engine, dense)), 100u) << "the fixture no longer shows the fault";

    engine.Start(Settings(true));
    TempDir dir;
    ASSERT_TRUE(ConvertFile(engine, dense, dir / "dense.mp3", nullptr)) << engine.LastError();
    const auto decoded = DecodeMp3(dir / "dense.mp3");
    ASSERT_FALSE(decoded.empty());
    EXPECT_EQ(ClippedSamples(decoded), 0u);
}

TEST(SoundQualityTest, QuietSongIsBitIdenticalWithAndWithoutTheLimiter)
{
    AudioEngine engine;
    const std::string quiet = QUENBROOK_TEST_DATA "/quiet.mid";
    engine.Start(Settings(false));
    const auto plain = Render(engine, quiet);
    engine.Start(Settings(true));
    const auto limited = Render(engine, quiet);
    ASSERT_GT(PeakOf(plain), 20);
    EXPECT_TRUE(plain == limited);
}

} // namespace
