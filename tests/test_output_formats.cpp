// Songs written as Ogg Vorbis, Opus, FLAC and WAV by the real engine (FluidSynth, a real SoundFont), each
// file decoded and its tags read back with TagLib and, where Debian has them, the format's reference tools.

#include "AudioEngine.h"
#include "ConvertFile.h"
#include "DestinationClaim.h"
#include "HiddenFiles.h"
#include "LoudnessMeter.h"
#include "RunProcess.h"
#include "SndfileDecodeSession.h"
#include "TempDir.h"
#include "TruePeakMeter.h"
#include "WavHeader.h"

#include <gtest/gtest.h>

#include <sndfile.h>

#include <taglib/fileref.h>
#include <taglib/infotag.h>
#include <taglib/tpropertymap.h>
#include <taglib/wavfile.h>

#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

using namespace quenbrook;
namespace fs = std::filesystem;

namespace {

const std::string Karaoke = QUENBROOK_TEST_DATA "/karaoke.kar";
const std::string Demo = QUENBROOK_EXAMPLES "/demo.mid";
constexpr double Target = -16.0;

struct Decoded
{
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;
    std::int64_t Frames() const { return static_cast<std::int64_t>(samples.size()) / std::max(channels, 1); }
};

Decoded Decode(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0) << path;
    Decoded decoded;
    SndfileDecodeSession session(fd, path);
    close(fd);
    decoded.sampleRate = session.SampleRate();
    decoded.channels = session.Channels();
    while (!session.Decode(1 << 16, [&](const float* samples, std::size_t count, int) {
        decoded.samples.insert(decoded.samples.end(), samples, samples + count);
    })) {
    }
    return decoded;
}

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Property(const std::string& path, const char* key)
{
    const TagLib::FileRef file(path.c_str(), false);
    if (file.isNull())
        return "<unreadable>";
    const auto properties = file.file()->properties();
    const auto found = properties.find(key);
    return found == properties.end() || found->second.isEmpty() ? "" : found->second.front().to8Bit(true);
}

AudioEngineSettings Settings(OutputFormat format)
{
    AudioEngineSettings settings;
    settings.soundFontPath = QUENBROOK_SMALL_SOUNDFONT;
    settings.output.format = format;
    return settings;
}

// The PCM the MP3 path hands to lame at `rate`, caught by an "encoder" that writes its standard input to its
// output.
std::vector<std::int16_t> PcmHandedToLame(const TempDir& dir, const std::string& song, int rate)
{
    const std::string script = dir / "capture.sh";
    std::ofstream(script) << "#!/bin/sh\nfor last; do :; done\nexec cat > \"$last\"\n";
    chmod(script.c_str(), 0755);
    AudioEngineSettings settings = Settings(OutputFormat::Mp3);
    settings.encoderPath = script;
    settings.writeTags = false;
    settings.sampleRate = rate;
    AudioEngine engine;
    engine.Start(settings);
    const std::string captured = dir / "captured.mp3";
    EXPECT_TRUE(ConvertFile(engine, song, captured, nullptr, {"-V5"})) << engine.LastError();
    const std::string bytes = Bytes(captured);
    const std::size_t header = StreamingWavHeader(static_cast<std::uint32_t>(rate), 2).size();
    std::vector<std::int16_t> pcm((bytes.size() - header) / 2);
    std::memcpy(pcm.data(), bytes.data() + header, pcm.size() * 2);
    fs::remove(captured);
    return pcm;
}

struct FormatCase
{
    OutputFormat format;
    SampleStorage samples = SampleStorage::Int16;
    const char* label;
    int opusKbps = 128;
};

std::string CaseName(const testing::TestParamInfo<FormatCase>& info)
{
    return info.param.label;
}

const FormatCase Cases[] = {
    {OutputFormat::Ogg, SampleStorage::Int16, "Ogg"},
    {OutputFormat::Opus, SampleStorage::Int16, "Opus"},
    // At its lowest rate Opus moves peaks and loudness the most: the decoded file is what is held to both.
    {OutputFormat::Opus, SampleStorage::Int16, "OpusAt24kbps", 24},
    {OutputFormat::Flac, SampleStorage::Int16, "Flac16"},
    {OutputFormat::Flac, SampleStorage::Int24, "Flac24"},
    {OutputFormat::Wav, SampleStorage::Int16, "Wav16"},
    {OutputFormat::Wav, SampleStorage::Float32, "WavFloat"},
};

class OutputFormatTest : public testing::TestWithParam<FormatCase>
{
  protected:
    AudioEngineSettings FormatSettings() const
    {
        AudioEngineSettings settings = Settings(GetParam().format);
        settings.output.flacSamples = settings.output.wavSamples = GetParam().samples;
        settings.output.opusBitrateKbps = GetParam().opusKbps;
        return settings;
    }
    std::string Destination(const std::string& stem) const
    {
        return dir / (stem + FormatExtension(GetParam().format));
    }
    // Converts onto a name claimed first, as the converter does, through the claim's descriptor.
    bool Convert(const std::string& song, const std::string& destination)
    {
        ClaimedDestination claim = ClaimUniqueFileName(destination);
        EXPECT_EQ(claim.path, destination) << claim.error;
        return ConvertFile(engine, song, destination, nullptr, {}, claim.file.Get());
    }
    void SetUp() override { engine.Start(FormatSettings()); }

    TempDir dir;
    AudioEngine engine;
};

// Every promise of a finished song, in each format: it decodes to the MP3 path's length (lossless: to its
// very samples), at the target loudness under the true-peak ceiling, with its tags, and a second run writes
// the same bytes.
TEST_P(OutputFormatTest, SongDecodesAtItsLevelWithItsTagsAndRerunsIdentically)
{
    const std::string file = Destination("karaoke");
    ASSERT_TRUE(Convert(Karaoke, file)) << engine.LastError();
    EXPECT_TRUE(HiddenFilesIn(dir.Path()).empty());
    // Opus is rendered at its own 48 kHz; the MP3 path is asked for the same rate.
    const int rate = FormatSettings().StreamRate();
    const std::vector<std::int16_t> pcm = PcmHandedToLame(dir, Karaoke, rate);
    const std::int64_t pcmFrames = static_cast<std::int64_t>(pcm.size()) / 2;

    const Decoded decoded = Decode(file);
    ASSERT_EQ(decoded.channels, 2);
    const OutputSettings output = FormatSettings().output;
    if (output.Lossless()) {
        ASSERT_EQ(decoded.samples.size(), pcm.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < pcm.size(); ++i)
            differing += decoded.samples[i] * 32768.0f != static_cast<float>(pcm[i]);
        EXPECT_EQ(differing, 0u) << "lossless files hold exactly what lame is handed";
    } else {
        const double seconds = static_cast<double>(decoded.Frames()) / decoded.sampleRate;
        EXPECT_NEAR(seconds, static_cast<double>(pcmFrames) / rate, 0.001);
    }

    LoudnessMeter loudness(decoded.sampleRate, 2);
    loudness.Add(decoded.samples.data(), decoded.Frames());
    TruePeakMeter truePeak;
    truePeak.Add(decoded.samples.data(), decoded.Frames());
    ASSERT_TRUE(loudness.Result());
    EXPECT_NEAR(loudness.Result()->integratedLufs, Target, 1.0);
    EXPECT_LE(20 * std::log10(truePeak.Peak()), -1.0);

    EXPECT_EQ(Property(file, "TITLE"), "Café Olé");
    EXPECT_NE(Property(file, "LYRICS").find("Sing a song"), std::string::npos);
    EXPECT_NE(Property(file, "COPYRIGHT"), "");
    EXPECT_NE(Property(file, "QUENBROOK_SOURCE"), "");
    if (GetParam().format == OutputFormat::Opus) {
        // RFC 7845: R128 gains to -23 LUFS in 1/256 dB, and no ReplayGain fields beside them.
        EXPECT_NEAR(std::stoi(Property(file, "R128_TRACK_GAIN")) / 256.0, -23.0 - Target, 1.0);
        EXPECT_EQ(Property(file, "REPLAYGAIN_TRACK_GAIN"), "");
    } else {
        EXPECT_NEAR(std::stod(Property(file, "REPLAYGAIN_TRACK_GAIN")), -18.0 - Target, 1.0);
        EXPECT_NE(Property(file, "REPLAYGAIN_TRACK_PEAK"), "");
    }
    if (GetParam().format == OutputFormat::Wav) {
        TagLib::RIFF::WAV::File wav(file.c_str(), false);
        ASSERT_TRUE(wav.hasInfoTag());
        EXPECT_EQ(wav.InfoTag()->title().to8Bit(true), "Café Olé");
    }

    const std::string first = Bytes(file);
    fs::rename(file, dir / "first");
    ASSERT_TRUE(Convert(Karaoke, file)) << engine.LastError();
    EXPECT_TRUE(Bytes(file) == first) << "a second run wrote other bytes";
}

// The claimed name is replaced only while it still holds our empty claim: a file someone put there
// meanwhile stays as it is, and the song fails saying so.
TEST_P(OutputFormatTest, FileSomeoneElsePutOnTheClaimedNameIsKept)
{
    const std::string file = Destination("karaoke");
    ClaimedDestination claim = ClaimUniqueFileName(file);
    ASSERT_EQ(claim.path, file);
    fs::remove(file);
    std::ofstream(file) << "theirs";
    EXPECT_FALSE(ConvertFile(engine, Karaoke, file, nullptr, {}, claim.file.Get()));
    EXPECT_NE(engine.LastError(), "");
    EXPECT_EQ(Bytes(file), "theirs");
    EXPECT_TRUE(HiddenFilesIn(dir.Path()).empty());
}

// --rate 48000 --mono: a 48 kHz file of one channel (the synthesizer rendering at that rate), as long as the
// 44.1 kHz stereo song within one of the synthesizer's blocks, at the target as a mono file is heard.
TEST_P(OutputFormatTest, MonoAt48kHzLastsAsLongAsTheStereoSong)
{
    ASSERT_TRUE(Convert(Demo, Destination("stereo"))) << engine.LastError();
    AudioEngineSettings settings = FormatSettings();
    settings.sampleRate = 48000;
    settings.mono = true;
    engine.Start(settings);
    ASSERT_TRUE(Convert(Demo, Destination("mono"))) << engine.LastError();

    const Decoded stereo = Decode(Destination("stereo"));
    const Decoded mono = Decode(Destination("mono"));
    EXPECT_EQ(mono.channels, 1);
    EXPECT_EQ(mono.sampleRate, 48000);
    const double stereoSeconds = static_cast<double>(stereo.Frames()) / stereo.sampleRate;
    EXPECT_NEAR(static_cast<double>(mono.Frames()) / mono.sampleRate, stereoSeconds, 64.0 / 48000);

    std::vector<float> bothSides(2 * mono.samples.size());
    for (std::size_t i = 0; i < mono.samples.size(); ++i)
        bothSides[2 * i] = bothSides[2 * i + 1] = mono.samples[i];
    LoudnessMeter loudness(mono.sampleRate, 2);
    loudness.Add(bothSides.data(), mono.Frames());
    ASSERT_TRUE(loudness.Result());
    EXPECT_NEAR(loudness.Result()->integratedLufs, Target, 1.0);
}

// --game-loop: the loop (1 s to 3 s of the song) once more, the file ending where that pass ends, which its
// tags mark in frames; a WAV's smpl chunk marks it too.
TEST_P(OutputFormatTest, GameLoopMarksTheSecondPassAndEndsWithIt)
{
    AudioEngineSettings settings = FormatSettings();
    settings.gameLoop = true;
    engine.Start(settings);
    const std::string file = Destination("loop");
    ASSERT_TRUE(Convert(QUENBROOK_TEST_DATA "/loop_markers.mid", file)) << engine.LastError();

    const Decoded decoded = Decode(file);
    const std::int64_t rate = decoded.sampleRate;
    EXPECT_EQ(Property(file, "LOOPSTART"), std::to_string(3 * rate));
    EXPECT_EQ(Property(file, "LOOPLENGTH"), std::to_string(2 * rate));
    EXPECT_EQ(decoded.Frames(), 5 * rate);
    if (GetParam().format == OutputFormat::Wav) {
        SF_INFO info{};
        SNDFILE* wav = sf_open(file.c_str(), SFM_READ, &info);
        ASSERT_NE(wav, nullptr);
        SF_INSTRUMENT instrument{};
        ASSERT_EQ(sf_command(wav, SFC_GET_INSTRUMENT, &instrument, sizeof instrument), SF_TRUE);
        sf_close(wav);
        ASSERT_EQ(instrument.loop_count, 1);
        EXPECT_EQ(instrument.loops[0].start, 3u * 44100);
        EXPECT_EQ(instrument.loops[0].end, 5u * 44100);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, OutputFormatTest, testing::ValuesIn(Cases), CaseName);

// The real song through quenbrook-convert in each format: the name follows the format, the reference tool
// of the format reads the file and its tags, and a resumed run finds it finished.
class ConverterFormatTest : public testing::TestWithParam<const char*>
{
  protected:
    ProcessResult Convert(const std::vector<std::string>& extra)
    {
        std::vector<std::string> command{QUENBROOK_BIN_DIR "/quenbrook-convert",
                                         "--soundfont",
                                         QUENBROOK_SMALL_SOUNDFONT,
                                         "--format",
                                         GetParam(),
                                         "--report",
                                         dir / "report.json"};
        command.insert(command.end(), extra.begin(), extra.end());
        command.push_back(dir / "demo.mid");
        return RunProcess(command, dir.Path().string());
    }
    TempDir dir;
};

TEST_P(ConverterFormatTest, RealSongConvertsAndIsFoundFinishedOnResume)
{
    fs::copy_file(Demo, dir / "demo.mid");
    const ProcessResult run = Convert({});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string format = GetParam();
    const std::string file = dir / ("demo." + format);
    ASSERT_TRUE(fs::exists(file)) << run.out;

    const Decoded decoded = Decode(file);
    LoudnessMeter loudness(decoded.sampleRate, 2);
    loudness.Add(decoded.samples.data(), decoded.Frames());
    ASSERT_TRUE(loudness.Result());
    EXPECT_NEAR(loudness.Result()->integratedLufs, Target, 1.0);

    std::vector<std::string> tool;
    if (format == "flac")
        tool = {"/usr/bin/metaflac", "--list", "--block-type=VORBIS_COMMENT", file};
    else if (format == "ogg")
        tool = {"/usr/bin/vorbiscomment", "-l", file};
    else if (format == "opus")
        tool = {"/usr/bin/opusinfo", file};
    if (!tool.empty()) {
        const ProcessResult read = RunProcess(tool);
        EXPECT_EQ(read.exitCode, 0) << read.err;
        EXPECT_NE(read.out.find("QUENBROOK_SOURCE="), std::string::npos) << read.out;
    }
    if (format == "flac") {
        const ProcessResult test = RunProcess({"/usr/bin/flac", "-t", "-s", file});
        EXPECT_EQ(test.exitCode, 0) << test.err;
    }

    const ProcessResult again = Convert({"--skip-existing"});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    const std::string report = Bytes(dir / "report.json");
    EXPECT_NE(report.find("\"status\":\"skipped\""), std::string::npos) << report;
    EXPECT_FALSE(fs::exists(dir / ("demo(2)." + format)));
}

INSTANTIATE_TEST_SUITE_P(Formats, ConverterFormatTest, testing::Values("ogg", "opus", "flac", "wav"));

} // namespace
