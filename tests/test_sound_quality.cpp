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
    settings.loudnessTarget.reset(); // the synthesizer's own level is what is tested here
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

void StartOnSmallFont(AudioEngine& engine)
{
    AudioEngineSettings settings;
    settings.soundFontPath = QUENBROOK_SMALL_SOUNDFONT;
    settings.loudnessTarget.reset(); // levels are compared between songs: each at the synthesizer's own
    engine.Start(settings);
}

// A channel turned into a drum part by GS SysEx (device 16) or XG's bank 127 plays the drum kit.
TEST(SoundQualityTest, GsAndXgDrumPartsPlayTheDrumKit)
{
    AudioEngine engine;
    StartOnSmallFont(engine);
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
    StartOnSmallFont(engine);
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
    StartOnSmallFont(engine);
    TempDir dir;
    const auto pcm = Render(engine, KickSong(dir, "late.mid", 9, {}, 21, 441));
    const auto firstSound =
        std::find_if(pcm.begin(), pcm.end(), [](std::int16_t s) { return std::abs(s) > 64; });
    ASSERT_NE(firstSound, pcm.end());
    const auto frame = std::distance(pcm.begin(), firstSound) / 2;
    EXPECT_NEAR(frame, 1050, 32) << "first sound at frame " << frame;
}

} // namespace

namespace {

// A one-track song from raw track bytes (delta times included), End of Track appended.
std::string TrackSong(const TempDir& dir, const std::string& name, std::vector<std::uint8_t> track)
{
    for (std::uint8_t byte : {0x00, 0xFF, 0x2F, 0x00})
        track.push_back(byte);
    std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd',  0,    0,   0,   6,   0,
                                      0,   0,   1,   0x01, 0xE0, 'M', 'T', 'r', 'k'};
    for (int shift = 24; shift >= 0; shift -= 8)
        file.push_back(static_cast<std::uint8_t>(track.size() >> shift));
    file.insert(file.end(), track.begin(), track.end());
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return dir / name;
}

std::vector<std::int16_t> ConvertAndDecode(AudioEngine& engine, const std::string& song)
{
    const std::string mp3 = song + ".mp3";
    EXPECT_TRUE(ConvertFile(engine, song, mp3, nullptr)) << song << ": " << engine.LastError();
    return DecodeMp3(mp3);
}

// SysEx events with a zero delta time.
const std::vector<std::uint8_t> GmOn = {0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
const std::vector<std::uint8_t> GsReset = {0x00, 0xF0, 0x0A, 0x41, 0x10, 0x42, 0x12,
                                           0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7};
const std::vector<std::uint8_t> XgSystemOn = {0x00, 0xF0, 0x08, 0x43, 0x10, 0x4C,
                                              0x00, 0x00, 0x7E, 0x00, 0xF7};
const std::vector<std::uint8_t> BankMsb127 = {0x00, 0xB0, 0x00, 0x7F};
std::vector<std::uint8_t> UniversalMasterVolume(int value)
{
    return {0x00, 0xF0, 0x07, 0x7F, 0x7F, 0x04, 0x01, std::uint8_t(value & 0x7F), std::uint8_t(value >> 7),
            0xF7};
}
std::vector<std::uint8_t> GsMasterVolume(int value)
{
    const auto checksum = std::uint8_t((0x80 - ((0x40 + 0x04 + value) & 0x7F)) & 0x7F);
    return {0x00, 0xF0, 0x0A, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x04, std::uint8_t(value), checksum, 0xF7};
}
std::vector<std::uint8_t> XgMasterVolume(int value)
{
    return {0x00, 0xF0, 0x08, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x04, std::uint8_t(value), 0xF7};
}
std::vector<std::uint8_t> Join(std::initializer_list<std::vector<std::uint8_t>> parts)
{
    std::vector<std::uint8_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

enum class Sounds {
    Piano,
    DrumKit,
    Silence,
    HalfLevelPiano,
};

struct SynthesisCase
{
    const char* name;
    std::vector<std::uint8_t> setup; // sent on channel 1 before the program change and the note
    Sounds expected;
};

// What the song's mode and master volume messages make of one note on channel 1 (key 36: a low piano note,
// or the kick drum when the channel plays the drum kit), checked on the decoded MP3.
TEST(SoundQualityTest, ModeAndMasterVolumeMessagesSoundAsTheSongAsks)
{
    AudioEngine engine;
    StartOnSmallFont(engine);
    TempDir dir;
    const auto piano = ConvertAndDecode(engine, KickSong(dir, "piano.mid", 0, {}));
    const auto drums = ConvertAndDecode(engine, KickSong(dir, "drums.mid", 9, {}));
    ASSERT_LT(Correlation(piano, drums), 0.5) << "the kick and the piano note should differ";
    ASSERT_GT(PeakOf(piano), 500);

    const SynthesisCase cases[] = {
        {"no mode: bank 127 is the drum kit", BankMsb127, Sounds::DrumKit},
        {"XG: bank 127 is the drum kit", Join({XgSystemOn, BankMsb127}), Sounds::DrumKit},
        {"GM On: bank 127 stays the drum kit", Join({GmOn, BankMsb127}), Sounds::DrumKit},
        {"GS: bank 127 is a melodic bank", Join({GsReset, BankMsb127}), Sounds::Piano},
        {"the last mode counts", Join({GsReset, XgSystemOn, BankMsb127}), Sounds::DrumKit},
        {"universal master volume 0", UniversalMasterVolume(0), Sounds::Silence},
        {"GS master volume 0", GsMasterVolume(0), Sounds::Silence},
        {"XG master volume 0", XgMasterVolume(0), Sounds::Silence},
        {"universal master volume half", UniversalMasterVolume(8192), Sounds::HalfLevelPiano},
        {"a reset restores full volume", Join({UniversalMasterVolume(0), GsReset}), Sounds::Piano},
    };
    int index = 0;
    for (const SynthesisCase& test : cases) {
        SCOPED_TRACE(test.name);
        const auto pcm =
            ConvertAndDecode(engine, KickSong(dir, "case" + std::to_string(index++) + ".mid", 0, test.setup));
        ASSERT_FALSE(pcm.empty());
        switch (test.expected) {
        case Sounds::Piano:
            EXPECT_GT(Correlation(pcm, piano), 0.9);
            EXPECT_NEAR(PeakOf(pcm), PeakOf(piano), PeakOf(piano) * 0.05);
            break;
        case Sounds::DrumKit:
            EXPECT_GT(Correlation(pcm, drums), 0.9);
            break;
        case Sounds::Silence:
            EXPECT_LE(PeakOf(pcm), 1);
            break;
        case Sounds::HalfLevelPiano:
            EXPECT_GT(Correlation(pcm, piano), 0.9);
            EXPECT_NEAR(PeakOf(pcm), PeakOf(piano) * 0.5, PeakOf(piano) * 0.05);
            break;
        }
    }
}

double Rms(const std::vector<std::int16_t>& pcm, std::size_t from, std::size_t count)
{
    double sum = 0;
    for (std::size_t i = from; i < from + count && i < pcm.size(); ++i)
        sum += double(pcm[i]) * pcm[i];
    return std::sqrt(sum / double(count));
}

// An organ note whose release lasts for hours (a SoundFont NRPN on the release time): the 10 s cap ends
// the song, and its last 50 ms fade to nothing instead of stopping mid-wave.
TEST(SoundQualityTest, TheTailCapFadesOut)
{
    AudioEngine engine;
    StartOnSmallFont(engine);
    TempDir dir;
    const std::vector<std::uint8_t> longRelease = {0x00, 0xB0, 99,  120,  0x00, 98, 38,
                                                   0x00, 38,   127, 0x00, 6,    127};
    const std::vector<std::uint8_t> organNote = {0x00, 0xC0, 19,   0x00, 0x90, 60,
                                                 100,  0x83, 0x60, 0x80, 60,   0};
    const auto pcm = ConvertAndDecode(engine, TrackSong(dir, "organ.mid", Join({longRelease, organNote})));
    // Half a second of music, then the full 10 s.
    ASSERT_NEAR(Seconds(pcm), 10.5, 0.01);
    const std::size_t fade = 2 * 44100 / 20;
    const double before = Rms(pcm, pcm.size() - 2 * fade, fade);
    ASSERT_GT(before, 100) << "the fixture no longer holds its note to the cap";
    EXPECT_LT(Rms(pcm, pcm.size() - fade / 10, fade / 10), before * 0.1);
    EXPECT_LT(Rms(pcm, pcm.size() - fade / 2 - fade / 10, fade / 10), before * 0.6);
}

// A note, then rests: once the reverb has died away the output is exact digital silence, as it is before
// the first note.
TEST(SoundQualityTest, SilenceIsExactlyZero)
{
    AudioEngine engine;
    StartOnSmallFont(engine);
    TempDir dir;
    // Tick 480 (0.5 s) a short note; at tick 9600 (10 s) another, which keeps the gap inside the song.
    const std::vector<std::uint8_t> track = {0x83, 0x60, 0x90, 60, 100, 0x60, 0x80, 60, 0, 0x93,
                                             0x8C, 0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0};
    const auto pcm = Render(engine, TrackSong(dir, "gap.mid", track));
    ASSERT_GT(pcm.size(), std::size_t(2 * 44100 * 10));
    const auto nonZero = [&](double fromSecond, double toSecond) {
        return std::count_if(pcm.begin() + 2 * std::lround(44100 * fromSecond),
                             pcm.begin() + 2 * std::lround(44100 * toSecond),
                             [](std::int16_t s) { return s != 0; });
    };
    EXPECT_EQ(nonZero(0, 0.45), 0);
    EXPECT_GT(nonZero(0.5, 2), 0);
    EXPECT_EQ(nonZero(6, 9.5), 0);
}

} // namespace
