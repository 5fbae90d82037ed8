// Loudness normalisation end to end: real songs through quenbrook-convert, measured on the decoded MP3.

#include "AudioEngine.h"
#include "ConvertFile.h"
#include "LoudnessMeter.h"
#include "Mp3Decode.h"
#include "Mp3GainStep.h"
#include "RunProcess.h"
#include "TempDir.h"
#include "TruePeakMeter.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <locale.h>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string Converter = QUENBROOK_BIN_DIR "/quenbrook-convert";
const std::string Data = QUENBROOK_TEST_DATA;

ProcessResult Convert(std::vector<std::string> args)
{
    args.insert(args.begin(), {Converter, "-q", "--soundfont", QUENBROOK_SMALL_SOUNDFONT});
    return RunProcess(args);
}

struct Measured
{
    double lufs = -200;
    double truePeakDb = -200;
    double samplePeak = 0;
};

Measured Measure(const std::string& mp3)
{
    const auto decoded = DecodeMp3(mp3);
    EXPECT_FALSE(decoded.empty()) << mp3 << " does not decode";
    quenbrook::LoudnessMeter loudness(44100, 2);
    quenbrook::TruePeakMeter truePeak;
    const auto frames = static_cast<std::int64_t>(decoded.size() / 2);
    loudness.Add(decoded.data(), frames);
    truePeak.Add(decoded.data(), frames);
    Measured measured;
    if (const auto result = loudness.Result()) {
        measured.lufs = result->integratedLufs;
        measured.samplePeak = result->samplePeak;
    }
    measured.truePeakDb = 20 * std::log10(truePeak.Peak());
    return measured;
}

// RunProcess starts a path, not a name.
std::string OnPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const fs::path candidate = fs::path(folders.substr(start, end - start)) / name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
        start = end + 1;
    }
    return name;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The text of a TXXX frame (Latin-1: description, NUL, value); none when the tag has no such frame.
std::optional<std::string> UserText(const std::string& mp3, const std::string& description)
{
    const std::string bytes = ReadAll(mp3);
    const std::string key = description + '\0';
    const std::size_t at = bytes.find(key);
    if (at == std::string::npos)
        return std::nullopt;
    const std::size_t start = at + key.size();
    std::size_t end = start;
    while (end < bytes.size() && bytes[end] >= ' ' && bytes[end] < 127)
        ++end;
    return bytes.substr(start, end - start);
}

double Number(const std::optional<std::string>& text)
{
    EXPECT_TRUE(text.has_value());
    return text ? std::strtod(text->c_str(), nullptr) : NAN;
}

std::string Mp3For(const TempDir& dir, const std::string& midi)
{
    return dir / (fs::path(midi).stem().string() + ".mp3");
}

struct LoudnessCase
{
    const char* name;
    const char* song;
    std::vector<std::string> options;
    double target;
    bool peakBound; // the song's peaks stop the gain short of the target
};

std::ostream& operator<<(std::ostream& out, const LoudnessCase& c)
{
    return out << c.name;
}

class LoudnessTest : public testing::TestWithParam<LoudnessCase>
{
};

TEST_P(LoudnessTest, DecodedMp3MeetsTheTargetOrItsPeakBound)
{
    const LoudnessCase& c = GetParam();
    TempDir dir;
    std::vector<std::string> args = c.options;
    args.insert(args.end(), {"-o", dir.Path().string(), Data + "/" + c.song});
    const ProcessResult run = Convert(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string mp3 = Mp3For(dir, c.song);
    const Measured m = Measure(mp3);

    EXPECT_LE(m.truePeakDb, -1.0);
    if (c.peakBound) {
        EXPECT_GE(m.truePeakDb, -1.5) << "raised less than its peaks allow";
        EXPECT_LT(m.lufs, c.target - 1.0) << "not peak-bound after all: the case tests nothing";
    } else {
        EXPECT_NEAR(m.lufs, c.target, 1.0);
    }
    // The tags describe the MP3 as written: a player applying them lands on -18 LUFS, and the peak is
    // the decoded one.
    EXPECT_NEAR(Number(UserText(mp3, "REPLAYGAIN_TRACK_GAIN")), -18.0 - m.lufs, 0.2);
    EXPECT_NEAR(Number(UserText(mp3, "REPLAYGAIN_TRACK_PEAK")), m.samplePeak, 0.002);
}

INSTANTIATE_TEST_SUITE_P(
    Songs, LoudnessTest,
    testing::Values(LoudnessCase{"LoudSongLowered", "dense.mid", {}, -16.0, false},
                    LoudnessCase{"QuietSongRaised", "quiet.mid", {}, -16.0, false},
                    LoudnessCase{"OtherTarget", "short.mid", {"--loudness", "-23"}, -23.0, false},
                    LoudnessCase{"SparseSongRaisedToItsPeakBound", "sparse.mid", {}, -16.0, true},
                    LoudnessCase{"LoudTargetPeakBound", "short.mid", {"--loudness=-9"}, -9.0, true},
                    // Long enough to be encoded before its end is heard: at a gain from the soft first
                    // half, far too loud for the second, and from the first half's peaks one step low.
                    LoudnessCase{"LouderSecondHalf", "swell.mid", {}, -16.0, false},
                    LoudnessCase{"LongSongRaisedToItsPeakBound", "sparse_long.mid", {}, -16.0, true}),
    [](const testing::TestParamInfo<LoudnessCase>& info) { return std::string(info.param.name); });

// A long song whose peaks bound its gain is encoded beside its rendering one level step low, then stepped
// up in its MP3 once its end has been heard; lame's tag records the step and stays true. Encoding it again
// at the exact gain instead would leave no step.
TEST(LevelStepTest, LongSongIsSteppedNotEncodedAgain)
{
    TempDir dir;
    const ProcessResult run = Convert({"-o", dir.Path().string(), Data + "/sparse_long.mid"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string bytes = ReadAll(Mp3For(dir, "sparse_long.mid"));
    const auto tag = quenbrook::ReadLameTag(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), "mp3");
    ASSERT_TRUE(tag.present);
    EXPECT_EQ(tag.mp3GainSteps, 1);
    EXPECT_EQ(tag.storedMusicCrc, tag.computedMusicCrc);
    EXPECT_EQ(tag.storedTagCrc, tag.computedTagCrc);
}

// An encoder that lifts the peaks far more than lame ever does on its own (the real lame, told to scale
// its input by 1.25): the MP3 is checked as decoded and encoded again, quieter, until it keeps the ceiling.
// Songs whose peaks bound their gain, so that the first MP3 overshoots by nearly 2 dB.
TEST(PeakCeilingTest, HoldsWhenTheEncoderOvershoots)
{
    TempDir dir;
    fs::create_directories(dir / "bin");
    const std::string wrapper = dir / "bin/lame";
    std::ofstream(wrapper) << "#!/bin/sh\nexec " << OnPath("lame") << " --scale 1.25 \"$@\"\n";
    fs::permissions(wrapper, fs::perms::owner_all);
    const std::string path = "PATH=" + (dir / "bin") + ":" + std::getenv("PATH");
    for (const auto& [song, target] : {std::pair{"sparse.mid", "-16"}, std::pair{"short.mid", "-9"}}) {
        const ProcessResult run =
            RunProcess({"/usr/bin/env", path, Converter, "-q", "--soundfont", QUENBROOK_SMALL_SOUNDFONT,
                        "--loudness", target, "-o", dir.Path().string(), Data + "/" + song});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string mp3 = Mp3For(dir, song);
        const Measured m = Measure(mp3);
        EXPECT_LE(m.truePeakDb, -1.0) << song;
        EXPECT_GE(m.truePeakDb, -1.5) << song << ": lowered more than the overshoot asked";
        // The peak tag is that of the MP3 finally written, not of the first one.
        EXPECT_NEAR(Number(UserText(mp3, "REPLAYGAIN_TRACK_PEAK")), m.samplePeak, 0.002) << song;
    }
    // An album's song is not kept to be encoded again: it is stepped down below the ceiling, with a word.
    fs::create_directories(dir / "album");
    fs::create_directories(dir / "albumOut");
    fs::copy_file(Data + "/sparse.mid", dir / "album/sparse.mid");
    const ProcessResult run =
        RunProcess({"/usr/bin/env", path, Converter, "--soundfont", QUENBROOK_SMALL_SOUNDFONT, "--album",
                    "-o", dir / "albumOut", dir / "album"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("below its album's gain"), std::string::npos) << run.err;
    const std::string mp3 = dir / "albumOut/sparse.mp3";
    const Measured m = Measure(mp3);
    EXPECT_LE(m.truePeakDb, -1.0);
    EXPECT_GE(m.truePeakDb, -1.0 - 2 * 1.51) << "stepped down more than the overshoot asked";
    EXPECT_NEAR(Number(UserText(mp3, "REPLAYGAIN_TRACK_PEAK")), m.samplePeak, 0.002);
    EXPECT_NEAR(Number(UserText(mp3, "REPLAYGAIN_ALBUM_PEAK")), m.samplePeak, 0.002);
}

std::uint64_t Fnv1a(const std::string& bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const unsigned char byte : bytes)
        hash = (hash ^ byte) * 0x100000001b3u;
    return hash;
}

// The MP3s written before loudness normalisation existed, byte for byte; they depend on the encoder's
// version, so another version skips the comparison.
TEST(LoudnessOffTest, WritesTheSameMp3AsBefore)
{
    const ProcessResult version = RunProcess({OnPath("lame"), "--version"});
    if (version.out.find("LAME 64bits version 3.100 ") == std::string::npos)
        GTEST_SKIP() << "the reference MP3s were made with LAME 3.100";
    const std::vector<std::pair<std::string, std::uint64_t>> reference{{"dense.mid", 0xfbf92152f462c194u},
                                                                       {"quiet.mid", 0xc8b2d87cde2a0a80u},
                                                                       {"short.mid", 0xbd3cdf1c916b38d3u}};
    TempDir dir;
    for (const auto& [song, hash] : reference) {
        const ProcessResult run =
            Convert({"--loudness", "off", "--no-tags", "-j1", "-o", dir.Path().string(), Data + "/" + song});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(Fnv1a(ReadAll(Mp3For(dir, song))), hash) << song;
    }
}

TEST(AlbumTest, KeepsTheDifferenceBetweenItsSongs)
{
    TempDir dir;
    fs::create_directories(dir / "album");
    fs::create_directories(dir / "off");
    fs::create_directories(dir / "on");
    // Neither song reaches the limiter at its own level, so the difference there is the music's own.
    for (const char* song : {"short.mid", "quiet.mid"})
        fs::copy_file(Data + "/" + song, dir / ("album/" + std::string(song)));
    ASSERT_EQ(Convert({"--loudness", "off", "-o", dir / "off", dir / "album"}).exitCode, 0);
    const ProcessResult run = Convert({"--album", "-o", dir / "on", dir / "album"});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const Measured loudOff = Measure(dir / "off/short.mp3"), quietOff = Measure(dir / "off/quiet.mp3");
    const Measured loudOn = Measure(dir / "on/short.mp3"), quietOn = Measure(dir / "on/quiet.mp3");
    EXPECT_NEAR(loudOn.lufs - quietOn.lufs, loudOff.lufs - quietOff.lufs, 0.3);
    EXPECT_NEAR(loudOn.lufs, -16.0, 1.0) << "the louder song carries the album's loudness";
    EXPECT_GT(loudOn.lufs - loudOff.lufs, 10.0) << "the album was not raised";

    // Both songs carry the album's values: one gain and the larger decoded peak.
    const auto gain = UserText(dir / "on/short.mp3", "REPLAYGAIN_ALBUM_GAIN");
    ASSERT_TRUE(gain.has_value());
    EXPECT_EQ(UserText(dir / "on/quiet.mp3", "REPLAYGAIN_ALBUM_GAIN"), gain);
    EXPECT_NEAR(Number(gain), -18.0 - loudOn.lufs, 0.3);
    EXPECT_NEAR(Number(UserText(dir / "on/quiet.mp3", "REPLAYGAIN_ALBUM_PEAK")),
                std::max(loudOn.samplePeak, quietOn.samplePeak), 0.002);
    EXPECT_FALSE(UserText(dir / "off/short.mp3", "REPLAYGAIN_ALBUM_GAIN").has_value());
}

TEST(LoudnessOptionTest, RefusesWhatItCannotDo)
{
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--loudness", "-31"},
                                               {"--loudness", "-8.5"},
                                               {"--loudness", "loud"},
                                               {"--loudness", "-16,5"},
                                               {"--album", "--loudness", "off"}}) {
        std::vector<std::string> line = args;
        line.push_back(Data + "/short.mid");
        const ProcessResult run = Convert(line);
        EXPECT_EQ(run.exitCode, 2) << args[1];
        EXPECT_NE(run.err.find("--"), std::string::npos) << run.err;
    }
}

// A German locale writes 13,72; a player reads that as 13 dB and finds no peak at all.
TEST(ReplayGainLocaleTest, TagsUseADecimalPointUnderADecimalCommaLocale)
{
    TempDir dir;
    const std::string locales = dir / "locales";
    fs::create_directories(locales);
    const ProcessResult made =
        RunProcess({OnPath("localedef"), "-i", "de_DE", "-f", "UTF-8", locales + "/de_DE.UTF-8"});
    setenv("LOCPATH", locales.c_str(), 1);
    locale_t german = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", nullptr);
    if (german == nullptr) {
        unsetenv("LOCPATH");
        GTEST_SKIP() << "no de_DE.UTF-8 locale could be made (localedef: " << made.err << ")";
    }
    const locale_t previous = uselocale(german);
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    uselocale(previous);
    freelocale(german);
    ASSERT_STREQ(text, "1,5") << "the locale made does not use a decimal comma";

    setenv("LC_ALL", "de_DE.UTF-8", 1);
    const ProcessResult run = Convert({"-o", dir.Path().string(), Data + "/short.mid"});
    unsetenv("LC_ALL");
    unsetenv("LOCPATH");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto gain = UserText(dir / "short.mp3", "REPLAYGAIN_TRACK_GAIN");
    const auto peak = UserText(dir / "short.mp3", "REPLAYGAIN_TRACK_PEAK");
    ASSERT_TRUE(gain && peak);
    EXPECT_EQ(gain->find(','), std::string::npos) << *gain;
    EXPECT_NE(gain->find('.'), std::string::npos) << *gain;
    EXPECT_EQ(peak->find(','), std::string::npos) << *peak;
    EXPECT_NE(peak->find('.'), std::string::npos) << *peak;
}

// Whether a long song's encoding starts at half its rendering or once it is rendered is only where the time
// goes: the MP3 is the same, byte for byte. Started late, a song whose rendering rules its provisional gain
// out (a louder second half: the limiter would act) is encoded once, not twice; one that keeps it (stepped
// up) is encoded once either way. The encoder counts its runs in a file.
struct EncodingStartCase
{
    const char* song;
    int encodingsEarly;
    int encodingsLate;
};

std::ostream& operator<<(std::ostream& out, const EncodingStartCase& c)
{
    return out << c.song;
}

class EncodingStartTest : public testing::TestWithParam<EncodingStartCase>
{
};

TEST_P(EncodingStartTest, WritesTheSameMp3EarlyOrLateAndSpendsNoEncodingLate)
{
    const EncodingStartCase& c = GetParam();
    TempDir dir;
    std::ofstream(dir / "lame") << "#!/bin/sh\necho run >>\"$0.runs\"\nexec /usr/bin/lame \"$@\"\n";
    fs::permissions(dir / "lame", fs::perms::owner_all);
    quenbrook::AudioEngineSettings settings;
    settings.soundFontPath = QUENBROOK_SMALL_SOUNDFONT;
    settings.encoderPath = dir / "lame";
    quenbrook::AudioEngine engine;
    engine.Start(settings);
    const auto convert = [&](bool early) {
        fs::remove(dir / "lame.runs");
        const std::string mp3 = dir / (early ? "early.mp3" : "late.mp3");
        quenbrook::SongRequest request;
        request.encodeBesideRendering = early;
        EXPECT_TRUE(quenbrook::ConvertFile(engine, Data + "/" + c.song, mp3, nullptr, {"-V5"}, -1, request))
            << engine.LastError();
        std::ifstream runs(dir / "lame.runs");
        const auto lines = std::count(std::istreambuf_iterator<char>(runs), {}, '\n');
        return std::pair(ReadAll(mp3), static_cast<int>(lines));
    };
    const auto [early, encodingsEarly] = convert(true);
    const auto [late, encodingsLate] = convert(false);
    ASSERT_FALSE(early.empty());
    EXPECT_TRUE(early == late) << "the MP3 depends on when its encoding started";
    EXPECT_EQ(encodingsEarly, c.encodingsEarly);
    EXPECT_EQ(encodingsLate, c.encodingsLate);
}

INSTANTIATE_TEST_SUITE_P(Songs, EncodingStartTest,
                         testing::Values(EncodingStartCase{"swell.mid", 2, 1},
                                         EncodingStartCase{"sparse_long.mid", 1, 1}),
                         [](const testing::TestParamInfo<EncodingStartCase>& info) {
                             return fs::path(info.param.song).stem().string();
                         });

} // namespace
