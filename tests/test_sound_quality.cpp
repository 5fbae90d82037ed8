// The rendered sound: loud songs do not clip, quiet songs are untouched by the limiter.

#include "AudioEngine.h"
#include "ConvertFile.h"
#include "Mp3Decode.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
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

// One kick (key 36) on `channel`, after `setup` bytes (each with a zero delta time).
std::string KickSong(const TempDir& dir, const std::string& name, int channel,
                     const std::vector<std::uint8_t>& setup, std::uint8_t delayTicks = 0,
                     std::uint16_t division = 480)
{
    std::vector<std::uint8_t> track = setup;
    const auto status = static_cast<std::uint8_t>(channel);
    for (std::uint8_t byte : {0x00, 0xC0 | status, 0x00, int(delayTicks), 0x90 | status, 36, 110, 0x83, 0x60,
                              0x80 | status, 36, 0, 0x00, 0xFF, 0x2F, 0x00})
        track.push_back(byte);
    std::vector<std::uint8_t> file = {'M',
                                      'T',
                                      'h',
                                      'd',
                                      0,
                                      0,
                                      0,
                                      6,
                                      0,
                                      0,
                                      0,
                                      1,
                                      static_cast<std::uint8_t>(division >> 8),
                                      static_cast<std::uint8_t>(division),
                                      'M',
                                      'T',
                                      'r',
                                      'k'};
    for (int shift = 24; shift >= 0; shift -= 8)
        file.push_back(static_cast<std::uint8_t>(track.size() >> shift));
    file.insert(file.end(), track.begin(), track.end());
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return dir / name;
}

double Correlation(const std::vector<std::int16_t>& a, const std::vector<std::int16_t>& b)
{
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        ab += double(a[i]) * b[i];
        aa += double(a[i]) * a[i];
        bb += double(b[i]) * b[i];
    }
    return ab / std::sqrt(aa * bb + 1e-9);
}

// A channel turned into a drum part by GS SysEx (device 16) or XG's bank 127 plays the drum kit.
TEST(SoundQualityTest, GsAndXgDrumPartsPlayTheDrumKit)
{
    AudioEngine engine;
    AudioEngineSettings settings;
    settings.soundFontPath = QUENBROOK_SMALL_SOUNDFONT;
    engine.Start(settings);
    TempDir dir;
    const auto drums = Render(engine, KickSong(dir, "gm.mid", 9, {}));
    const auto piano = Render(engine, KickSong(dir, "piano.mid", 0, {}));
    const auto gs = Render(
        engine, KickSong(dir, "gs.mid", 0,
                         {0x00, 0xF0, 0x0A, 0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x15, 0x01, 0x19, 0xF7}));
    const auto xg = Render(engine, KickSong(dir, "xg.mid", 0, {0x00, 0xB0, 0x00, 0x7F}));
    EXPECT_LT(Correlation(piano, drums), 0.5) << "the kick and the piano note should differ";
    EXPECT_GT(Correlation(gs, drums), 0.8);
    EXPECT_GT(Correlation(xg, drums), 0.8);
}

} // namespace

namespace {

// A song sounds the same whatever the engine rendered before it: nothing carries over between files.
TEST(SoundQualityTest, SongRendersTheSameAfterAnotherSong)
{
    AudioEngine engine;
    AudioEngineSettings settings;
    settings.soundFontPath = QUENBROOK_SMALL_SOUNDFONT;
    engine.Start(settings);
    const std::string quiet = QUENBROOK_TEST_DATA "/quiet.mid";
    const auto first = Render(engine, quiet);
    Render(engine, QUENBROOK_TEST_DATA "/held_note.mid");
    Render(engine, QUENBROOK_TEST_DATA "/three/b.mid");
    const auto again = Render(engine, quiet);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == again) << first.size() << " vs " << again.size() << " samples";
}

// FluidSynth starts notes only at its 64-frame blocks: a note lands on the nearest block start, never more
// than 32 frames (0.73 ms) from its own time. At 441 ticks a quarter and 120 BPM a tick is 50 frames, so
// tick 21 is frame 1050: 26 past a block start, which a "next block" rule would miss by 38.
TEST(SoundQualityTest, NotesStartWithinHalfABlockOfTheirTime)
{
    AudioEngine engine;
    AudioEngineSettings settings;
    settings.soundFontPath = QUENBROOK_SMALL_SOUNDFONT;
    engine.Start(settings);
    TempDir dir;
    const auto pcm = Render(engine, KickSong(dir, "late.mid", 9, {}, 21, 441));
    const auto firstSound =
        std::find_if(pcm.begin(), pcm.end(), [](std::int16_t s) { return std::abs(s) > 64; });
    ASSERT_NE(firstSound, pcm.end());
    const auto frame = std::distance(pcm.begin(), firstSound) / 2;
    EXPECT_NEAR(frame, 1050, 32) << "first sound at frame " << frame;
}

} // namespace
