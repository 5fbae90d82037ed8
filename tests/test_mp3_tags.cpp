// Tags of real conversions, read back with TagLib; ReplayGain checked against the decoded MP3's loudness.

#include "AudioEngine.h"
#include "ConvertFile.h"
#include "Mp3Decode.h"
#include "RunProcess.h"
#include "TempDir.h"

#include <ebur128.h>
#include <gtest/gtest.h>
#include <taglib/id3v2frame.h>
#include <taglib/id3v2header.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/textidentificationframe.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

using namespace quenbrook;
namespace fs = std::filesystem;

namespace {

const std::string Data = QUENBROOK_TEST_DATA;

// One frame's text as UTF-8; empty when the tag has no such frame.
std::string FrameText(TagLib::ID3v2::Tag& tag, const char* id)
{
    const auto& frames = tag.frameListMap()[id];
    return frames.isEmpty() ? std::string() : frames.front()->toString().to8Bit(true);
}

std::string UserText(TagLib::ID3v2::Tag& tag, const char* description)
{
    auto* frame = TagLib::ID3v2::UserTextIdentificationFrame::find(&tag, description);
    return frame == nullptr || frame->fieldList().size() < 2 ? std::string()
                                                             : frame->fieldList()[1].to8Bit(true);
}

bool StartsWithId3(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    char magic[3] = {};
    file.read(magic, 3);
    return std::string(magic, 3) == "ID3";
}

// EBU R128 integrated loudness of a decoded MP3.
double MeasuredLufs(const std::vector<std::int16_t>& stereo)
{
    ebur128_state* meter = ebur128_init(2, 44100, EBUR128_MODE_I);
    ebur128_add_frames_short(meter, stereo.data(), stereo.size() / 2);
    double lufs = 0;
    ebur128_loudness_global(meter, &lufs);
    ebur128_destroy(&meter);
    return lufs;
}

double GainDb(const std::string& text)
{
    EXPECT_NE(text.find(" dB"), std::string::npos) << text;
    return std::stod(text);
}

class Mp3TagsTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        AudioEngineSettings settings;
        settings.soundFontPath = QUENBROOK_SMALL_SOUNDFONT;
        // At the synthesizer's own level the fixtures differ clearly in loudness, which the tags must show.
        settings.loudnessTarget.reset();
        engine.Start(settings);
    }
    bool Convert(const std::string& source, const std::string& mp3, TProgressProc progress = nullptr)
    {
        return ConvertFile(engine, source, mp3, progress);
    }
    AudioEngine engine;
    TempDir dir;
};

TEST_F(Mp3TagsTest, KaraokeSongCarriesTitleCopyrightRemarksAndLyrics)
{
    const std::string mp3 = dir / "karaoke.mp3";
    ASSERT_TRUE(Convert(Data + "/karaoke.kar", mp3)) << engine.LastError();
    EXPECT_TRUE(engine.Warnings().empty());

    TagLib::MPEG::File file(mp3.c_str());
    TagLib::ID3v2::Tag* tag = file.ID3v2Tag();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->header()->majorVersion(), 3u);
    EXPECT_EQ(FrameText(*tag, "TIT2"), "Café Olé");               // UTF-8 in the file
    EXPECT_EQ(FrameText(*tag, "TCOP"), "© 2026 Quenbrook tests"); // Windows-1252 in the file
    EXPECT_EQ(FrameText(*tag, "COMM"), "Arranged for the tag tests");
    EXPECT_EQ(FrameText(*tag, "USLT"), "Sing a song\nof the sea\n\nThen home");
    EXPECT_FALSE(UserText(*tag, "REPLAYGAIN_TRACK_GAIN").empty());
    EXPECT_FALSE(UserText(*tag, "REPLAYGAIN_TRACK_PEAK").empty());

    // The audio behind the tag is the whole song.
    EXPECT_NEAR(Seconds(DecodeMp3(mp3)), 2.5, 0.6);
}

TEST_F(Mp3TagsTest, SongWithoutNameIsTitledByItsFileName)
{
    const std::string mp3 = dir / "held.mp3";
    ASSERT_TRUE(Convert(Data + "/held_note.mid", mp3)) << engine.LastError();
    TagLib::MPEG::File file(mp3.c_str());
    ASSERT_NE(file.ID3v2Tag(), nullptr);
    TagLib::ID3v2::Tag& tag = *file.ID3v2Tag();
    EXPECT_EQ(FrameText(tag, "TIT2"), "held_note");
    EXPECT_EQ(FrameText(tag, "TCOP"), "");
    EXPECT_EQ(FrameText(tag, "COMM"), "");
    EXPECT_EQ(FrameText(tag, "USLT"), "");
}

TEST_F(Mp3TagsTest, ReplayGainMatchesTheLoudnessOfTheDecodedMp3)
{
    struct Song
    {
        std::string source;
        double taggedGain = 0;
        double measuredLufs = 0;
    } songs[] = {{Data + "/quiet.mid"}, {Data + "/dense.mid"}};
    for (Song& song : songs) {
        const std::string mp3 = dir / (fs::path(song.source).stem().string() + ".mp3");
        ASSERT_TRUE(Convert(song.source, mp3)) << engine.LastError();
        TagLib::MPEG::File file(mp3.c_str());
        ASSERT_NE(file.ID3v2Tag(), nullptr);
        song.taggedGain = GainDb(UserText(*file.ID3v2Tag(), "REPLAYGAIN_TRACK_GAIN"));
        const double peak = std::stod(UserText(*file.ID3v2Tag(), "REPLAYGAIN_TRACK_PEAK"));
        EXPECT_GT(peak, 0.0);
        EXPECT_LE(peak, 1.0);
        song.measuredLufs = MeasuredLufs(DecodeMp3(mp3));
        EXPECT_NEAR(song.taggedGain, -18.0 - song.measuredLufs, 0.5) << song.source;
    }
    const double taggedDifference = songs[0].taggedGain - songs[1].taggedGain;
    EXPECT_GT(taggedDifference, 6.0) << "the fixtures should differ clearly in loudness";
    EXPECT_NEAR(taggedDifference, songs[1].measuredLufs - songs[0].measuredLufs, 0.5);
}

// A file size limit set once the encoder runs stops this process, and only it, from writing files: the
// encoder finishes the MP3, the tagged copy cannot be written.
struct FileSizeLimit
{
    static void Apply(std::int64_t position, std::int64_t, bool&)
    {
        if (position == 0) // the call before the encoder starts
            return;
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit()
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    rlimit saved{};
};

TEST_F(Mp3TagsTest, TagThatCannotBeWrittenLeavesTheMp3Converted)
{
    const std::string mp3 = dir / "short.mp3";
    {
        FileSizeLimit limit;
        EXPECT_TRUE(Convert(Data + "/short.mid", mp3, FileSizeLimit::Apply)) << engine.LastError();
    }
    ASSERT_EQ(engine.Warnings().size(), 1u);
    EXPECT_NE(engine.Warnings()[0].find("no tags"), std::string::npos) << engine.Warnings()[0];
    EXPECT_NE(engine.Warnings()[0].find("File too large"), std::string::npos) << engine.Warnings()[0];
    EXPECT_FALSE(StartsWithId3(mp3));
    EXPECT_NEAR(Seconds(DecodeMp3(mp3)), 2.5, 0.6);
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);

    // The next song is tagged again.
    ASSERT_TRUE(Convert(Data + "/short.mid", dir / "again.mp3"));
    EXPECT_TRUE(engine.Warnings().empty());
    EXPECT_TRUE(StartsWithId3(dir / "again.mp3"));
}

TEST_F(Mp3TagsTest, TagsCanBeTurnedOff)
{
    const std::string converter = QUENBROOK_BIN_DIR "/quenbrook-convert";
    fs::copy_file(Data + "/short.mid", dir / "tagged.mid");
    fs::copy_file(Data + "/short.mid", dir / "plain.mid");
    const auto tagged = RunProcess({converter, "--soundfont", QUENBROOK_SMALL_SOUNDFONT, dir / "tagged.mid"});
    const auto plain =
        RunProcess({converter, "--soundfont", QUENBROOK_SMALL_SOUNDFONT, "--no-tags", dir / "plain.mid"});
    ASSERT_EQ(tagged.exitCode, 0) << tagged.err;
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_TRUE(StartsWithId3(dir / "tagged.mp3"));
    EXPECT_FALSE(StartsWithId3(dir / "plain.mp3"));
    EXPECT_FALSE(DecodeMp3(dir / "plain.mp3").empty());
}

} // namespace
