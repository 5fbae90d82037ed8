// What a file carries beyond its notes: timed lyrics, ports, game-music loops, an RMID's song data and
// SoundFont, and the SoundFont beside the songs. Real conversions with the small SoundFont.

#include "AudioEngine.h"
#include "ConvertFile.h"
#include "Mp3Decode.h"
#include "RunProcess.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <taglib/id3v2frame.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/synchronizedlyricsframe.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace quenbrook;
namespace fs = std::filesystem;

namespace {

const std::string Data = QUENBROOK_TEST_DATA;
constexpr int Rate = 44100;
constexpr std::int64_t Block = 64; // FluidSynth's: events land on its boundaries

AudioEngineSettings Small()
{
    AudioEngineSettings settings;
    settings.soundFontPath = QUENBROOK_SMALL_SOUNDFONT;
    // The synthesizer's own level: these cases compare renders sample by sample.
    settings.loudnessTarget = std::nullopt;
    return settings;
}

struct Rendered
{
    std::vector<std::int16_t> pcm; // interleaved stereo
    std::vector<std::string> warnings;
    std::string error;
};

// The whole stream's PCM, pulled as a conversion pulls it.
Rendered Render(const std::string& song, AudioEngineSettings settings = Small())
{
    AudioEngine engine;
    engine.Start(settings);
    Rendered out;
    const StreamHandle stream = engine.StreamCreateFile(song);
    out.error = engine.LastError();
    out.warnings = engine.Warnings();
    std::vector<std::int16_t> block(ConversionBlockSize / 2);
    while (stream != 0 && engine.ChannelIsActive(stream)) {
        const auto bytes = engine.ChannelGetData(stream, block.data(), ConversionBlockSize);
        out.pcm.insert(out.pcm.end(), block.begin(), block.begin() + bytes / 2);
    }
    if (stream != 0)
        engine.StreamFree(stream);
    return out;
}

std::int64_t Frames(const std::vector<std::int16_t>& pcm)
{
    return static_cast<std::int64_t>(pcm.size() / 2);
}

// The share of the left channel's energy in its first second that lies at `hertz`.
double EnergyShareAt(const std::vector<std::int16_t>& pcm, double hertz)
{
    double re = 0, im = 0, total = 0;
    const std::size_t frames = std::min<std::size_t>(pcm.size() / 2, Rate);
    for (std::size_t i = 0; i < frames; ++i) {
        const double x = pcm[2 * i];
        re += x * std::cos(2 * M_PI * hertz * i / Rate);
        im += x * std::sin(2 * M_PI * hertz * i / Rate);
        total += x * x;
    }
    return total == 0 ? 0 : (re * re + im * im) * 2 / frames / total;
}

// The tiny SoundFont's only preset (bank 1, program 0) is a 1002 Hz sine; without it the song's note is a
// piano's middle C.
constexpr double TinySine = 44100.0 / 44;

std::string ReadAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// ---- synchronised lyrics -------------------------------------------------------------------------------

TEST(SyncedLyricsTest, SyltFrameTimesEverySyllableWithinABlock)
{
    TempDir dir;
    AudioEngine engine;
    engine.Start(Small());
    const std::string mp3 = dir / "karaoke.mp3";
    ASSERT_TRUE(ConvertFile(engine, Data + "/karaoke.kar", mp3, nullptr)) << engine.LastError();

    TagLib::MPEG::File file(mp3.c_str());
    auto& frames = file.ID3v2Tag()->frameListMap()["SYLT"];
    ASSERT_EQ(frames.size(), 1u);
    auto* sylt = dynamic_cast<TagLib::ID3v2::SynchronizedLyricsFrame*>(frames.front());
    ASSERT_NE(sylt, nullptr);
    EXPECT_EQ(sylt->timestampFormat(), TagLib::ID3v2::SynchronizedLyricsFrame::AbsoluteMilliseconds);
    const auto synced = sylt->synchedText();
    const std::vector<std::string> expected{"\n\nSing ", "a ",  "song",      "\nof ",
                                            "the ",      "sea", "\n\nThen ", "home"};
    ASSERT_EQ(synced.size(), expected.size());
    const double blockMs = 1000.0 * Block / Rate;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(synced[i].text.to8Bit(true), expected[i]) << i;
        EXPECT_NEAR(synced[i].time, 250.0 * i, blockMs) << i; // a syllable every eighth note at 120 BPM
    }
    EXPECT_EQ(file.ID3v2Tag()->frameListMap()["USLT"].size(), 1u) << "the unsynchronised lyrics stay";
}

// The lyrics take the MP3's own name, here a numbered one; the unnumbered lyrics are someone else's.
TEST(SyncedLyricsTest, LrcFileIsWrittenBesideTheMp3WithoutOverwriting)
{
    TempDir dir;
    fs::copy_file(Data + "/karaoke.kar", dir / "karaoke.kar");
    std::ofstream(dir / "karaoke.mp3") << "someone's own song\n";
    std::ofstream(dir / "karaoke.lrc") << "someone's own lyrics\n";
    const auto result = RunProcess({QUENBROOK_BIN_DIR "/quenbrook-convert", "--soundfont",
                                    QUENBROOK_SMALL_SOUNDFONT, "--lrc", "-q", dir / "karaoke.kar"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(ReadAll(dir / "karaoke.lrc"), "someone's own lyrics\n");
    EXPECT_GT(fs::file_size(dir / "karaoke(2).mp3"), 1000u);
    EXPECT_EQ(ReadAll(dir / "karaoke(2).lrc"),
              "[00:00.00]Sing a song\n[00:00.75]of the sea\n[00:01.50]Then home\n");
}

// ---- ports ---------------------------------------------------------------------------------------------

// The level of a's difference from b, relative to b (dB).
double DifferenceDb(const std::vector<std::int16_t>& a, const std::vector<std::int16_t>& b)
{
    double difference = 0, level = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const double x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
        difference += (x - y) * (x - y);
        level += y * y;
    }
    return 10 * std::log10(std::max(difference, 1e-9) / level);
}

class PortsTest : public testing::TestWithParam<const char*>
{
};

// Two parts on channel 1 of ports 1 and 2, each port reset on its own, sound as the same parts on two
// channels of one port: the flute of port 2 neither replaces port 1's violin nor is reset by it.
TEST_P(PortsTest, EachPortPlaysItsOwnPrograms)
{
    const auto reference = Render(Data + "/ports_reference.mid").pcm;
    const auto ported = Render(Data + "/" + GetParam()).pcm;
    ASSERT_FALSE(reference.empty());
    EXPECT_LT(DifferenceDb(ported, reference), -40.0);
}

INSTANTIATE_TEST_SUITE_P(PortMetaAndDeviceNames, PortsTest,
                         testing::Values("ports_meta.mid", "ports_device.mid"));

// ---- loops ---------------------------------------------------------------------------------------------

struct LoopCase
{
    const char* file;
    std::int64_t loopStart; // frames
    std::int64_t loopEnd;
};

class LoopsTest : public testing::TestWithParam<LoopCase>
{
};

// The largest step between neighbouring samples of the left channel in [from, to).
int LargestStep(const std::vector<std::int16_t>& pcm, std::int64_t from, std::int64_t to)
{
    int largest = 0;
    for (std::int64_t i = std::max<std::int64_t>(from, 1); i < std::min(to, Frames(pcm)); ++i)
        largest = std::max(largest, std::abs(pcm[2 * i] - pcm[2 * i - 2]));
    return largest;
}

TEST_P(LoopsTest, IntroLoopsAndFadeMakeTheLengthAndTheSeamsAreContinuous)
{
    const LoopCase& c = GetParam();
    const auto straight = Render(Data + "/" + c.file).pcm;
    AudioEngineSettings settings = Small();
    settings.loops = 2;
    settings.fadeSeconds = 1;
    const auto looped = Render(Data + "/" + c.file, settings);
    ASSERT_TRUE(looped.error.empty()) << looped.error;

    const std::int64_t loop = c.loopEnd - c.loopStart;
    EXPECT_NEAR(Frames(looped.pcm), c.loopStart + 3 * loop + Rate, Block);

    // Up to the first seam it is the song as written (the limiter looks 5 ms ahead).
    const std::int64_t same = c.loopEnd - Rate / 100;
    ASSERT_GT(Frames(straight), same);
    EXPECT_TRUE(std::equal(looped.pcm.begin(), looped.pcm.begin() + 2 * same, straight.begin()));
    // No click where the loop goes back: no step around a seam larger than the song's own steps.
    const int ownSteps = LargestStep(straight, c.loopStart, c.loopEnd);
    for (int seam = 1; seam <= 2; ++seam) {
        const std::int64_t at = c.loopEnd + (seam - 1) * loop;
        EXPECT_LE(LargestStep(looped.pcm, at - Rate / 50, at + Rate / 50), ownSteps * 3 / 2)
            << "seam " << seam;
    }
    // The fade ends in silence.
    EXPECT_LE(std::abs(looped.pcm[looped.pcm.size() - 2]), 64);
}

INSTANTIATE_TEST_SUITE_P(Conventions, LoopsTest,
                         testing::Values(LoopCase{"loop_markers.mid", Rate, 3 * Rate},
                                         LoopCase{"loop_cc111.mid", Rate, 3 * Rate},
                                         LoopCase{"loop_emidi.mid", Rate, 3 * Rate},
                                         LoopCase{"loop_descent.mid", Rate, 3 * Rate}),
                         [](const auto& info) {
                             const std::string file = info.param.file; // loop_<name>.mid
                             return file.substr(5, file.size() - 9);
                         });

TEST(LoopsTest, SongWithoutLoopPlaysAsWrittenAndSaysSo)
{
    AudioEngineSettings settings = Small();
    settings.loops = 3;
    const auto looped = Render(Data + "/short.mid", settings);
    EXPECT_EQ(looped.pcm, Render(Data + "/short.mid").pcm);
    ASSERT_EQ(looped.warnings.size(), 1u);
    EXPECT_NE(looped.warnings[0].find("marks no loop"), std::string::npos) << looped.warnings[0];
}

// ---- RMID song data and SoundFont ---------------------------------------------------------------------

std::string FrameText(TagLib::ID3v2::Tag& tag, const char* id)
{
    const auto& frames = tag.frameListMap()[id];
    return frames.isEmpty() ? std::string() : frames.front()->toString().to8Bit(true);
}

TEST(RmidTest, InfoFieldsBecomeTheTagInTheirDeclaredEncoding)
{
    TempDir dir;
    AudioEngine engine;
    engine.Start(Small());
    const std::string mp3 = dir / "rmid.mp3";
    ASSERT_TRUE(ConvertFile(engine, Data + "/rmid_info.rmi", mp3, nullptr)) << engine.LastError();
    TagLib::MPEG::File file(mp3.c_str());
    TagLib::ID3v2::Tag& tag = *file.ID3v2Tag();
    EXPECT_EQ(FrameText(tag, "TIT2"), "Süße Sinuswelle");
    EXPECT_EQ(FrameText(tag, "TPE1"), "Quenbrook Tests");
    EXPECT_EQ(FrameText(tag, "TALB"), "Fixtures");
    EXPECT_EQ(FrameText(tag, "TCOP"), "© 2026 Quenbrook tests");
    EXPECT_EQ(FrameText(tag, "TCON"), "Chiptune");
    EXPECT_EQ(FrameText(tag, "COMM"), "One sine note");
}

TEST(RmidTest, EmbeddedSoundFontPlaysWhatOnlyItHas)
{
    EXPECT_GT(EnergyShareAt(Render(Data + "/rmid_info.rmi").pcm, TinySine), 0.9);
    AudioEngineSettings settings = Small();
    settings.embeddedSoundFonts = false;
    const auto without = Render(Data + "/rmid_info.rmi", settings).pcm;
    ASSERT_FALSE(without.empty());
    EXPECT_LT(EnergyShareAt(without, TinySine), 0.05);
}

// ---- notes without a sound ------------------------------------------------------------------------------

// FluidSynth takes a Note On its SoundFont has no sample for and starts no voice. Such notes are counted by
// instrument and key and told once; notes that sound never are, whatever the font.
struct SilentNotesCase
{
    const char* name;
    const char* song;
    std::string font;
    const char* warning; // the start of the warning; null: none, and nothing counted
};

std::ostream& operator<<(std::ostream& out, const SilentNotesCase& c)
{
    return out << c.name;
}

class SilentNotesTest : public testing::TestWithParam<SilentNotesCase>
{
};

TEST_P(SilentNotesTest, CountsTheNotesThatStartNoVoice)
{
    const SilentNotesCase& c = GetParam();
    AudioEngineSettings settings = Small();
    settings.soundFontPath = c.font;
    AudioEngine engine;
    engine.Start(settings);
    TempDir dir;
    ASSERT_TRUE(ConvertFile(engine, Data + "/" + c.song, dir / "song.mp3", nullptr)) << engine.LastError();
    const SongResult& result = engine.Result();
    const auto warning =
        std::find_if(result.warnings.begin(), result.warnings.end(), [](const std::string& w) {
            return w.find("no sound in this SoundFont") != std::string::npos;
        });
    if (c.warning == nullptr) {
        EXPECT_EQ(result.silentNotes, 0);
        EXPECT_EQ(warning, result.warnings.end()) << *warning;
        return;
    }
    EXPECT_GT(result.silentNotes, 0);
    ASSERT_NE(warning, result.warnings.end());
    EXPECT_EQ(warning->rfind(std::to_string(result.silentNotes) + c.warning, 0), 0u) << *warning;
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, SilentNotesTest,
    testing::Values(SilentNotesCase{"EveryNoteSounds", "short.mid", QUENBROOK_SMALL_SOUNDFONT, nullptr},
                    SilentNotesCase{"TheFontsOnlyPreset", "sine_bank1.mid", Data + "/soundfonts/tiny.sf2",
                                    nullptr},
                    // Bank 0 is not in the tiny font at all: no instrument, no voice.
                    SilentNotesCase{"NoInstrumentForTheProgram", "short.mid", Data + "/soundfonts/tiny.sf2",
                                    " notes have no sound in this SoundFont: channel 1 (no instrument) key"}),
    [](const testing::TestParamInfo<SilentNotesCase>& info) { return std::string(info.param.name); });

TEST(CommandLineTest, LoopAndSoundFontOptionsReachTheEngine)
{
    TempDir dir;
    fs::copy_file(Data + "/loop_markers.mid", dir / "loop.mid");
    fs::copy_file(Data + "/rmid_info.rmi", dir / "rmid.rmi");
    fs::copy_file(Data + "/soundfonts/tiny.sf2", dir / "bank.sf2"); // also the folder's only SoundFont
    const auto result = RunProcess({QUENBROOK_BIN_DIR "/quenbrook-convert", "--soundfont",
                                    QUENBROOK_SMALL_SOUNDFONT, "-q", "--loops", "1", "--fade", "0.5",
                                    "--no-embedded", "--no-sidecar", dir / "loop.mid", dir / "rmid.rmi"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NEAR(Seconds(DecodeMp3(dir / "loop.mp3")), 1 + 2 * 2 + 0.5, 0.01);
    EXPECT_LT(EnergyShareAt(DecodeMp3(dir / "rmid.mp3"), TinySine), 0.05);
}

// ---- the SoundFont beside the songs --------------------------------------------------------------------

struct SidecarCase
{
    const char* name;
    std::vector<const char*> fonts; // names of copies of tiny.sf2 in the song's folder
    bool used;
};

class SidecarTest : public testing::TestWithParam<SidecarCase>
{
};

TEST_P(SidecarTest, SongsOwnOrTheFoldersOnlySoundFontIsStackedOverTheChosenOne)
{
    TempDir dir;
    fs::copy_file(Data + "/sine_bank1.mid", dir / "song.mid");
    for (const char* name : GetParam().fonts)
        fs::copy_file(Data + "/soundfonts/tiny.sf2", dir / name);
    const auto pcm = Render(dir / "song.mid").pcm;
    ASSERT_FALSE(pcm.empty());
    if (GetParam().used)
        EXPECT_GT(EnergyShareAt(pcm, TinySine), 0.9);
    else
        EXPECT_LT(EnergyShareAt(pcm, TinySine), 0.05);

    AudioEngineSettings off = Small();
    off.sidecarSoundFonts = false;
    EXPECT_LT(EnergyShareAt(Render(dir / "song.mid", off).pcm, TinySine), 0.05);
}

INSTANTIATE_TEST_SUITE_P(Placements, SidecarTest,
                         testing::Values(SidecarCase{"SongsOwn", {"song.sf2"}, true},
                                         SidecarCase{"SongsOwnAmongOthers", {"song.sf2", "other.sf2"}, true},
                                         SidecarCase{"OnlyOneInFolder", {"bank.SF3"}, true},
                                         SidecarCase{"SeveralInFolder", {"a.sf2", "b.sf2"}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SidecarTest, BrokenSoundFontBesideTheSongFailsItWithTheReason)
{
    TempDir dir;
    fs::copy_file(Data + "/sine_bank1.mid", dir / "song.mid");
    std::ofstream(dir / "song.sf2") << "not a SoundFont";
    const auto result = Render(dir / "song.mid");
    EXPECT_TRUE(result.pcm.empty());
    EXPECT_NE(result.error.find(dir / "song.sf2"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("--no-sidecar"), std::string::npos) << result.error;
}

} // namespace
