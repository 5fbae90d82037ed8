// Stems: a song's parts rendered apart beside its mix. The sum of the stems before dither against the mix
// the plain stream delivers (the engine's own render, gain, limiter and fades), and quenbrook-convert
// --stems end to end: names, count, decoded lengths, tags, and the mix itself unchanged.

#include "DecodingStream.h"
#include "HiddenFiles.h"
#include "Mp3Decode.h"
#include "RunProcess.h"
#include "SongParts.h"
#include "SongPreparation.h"
#include "SoundFontSynth.h"
#include "StemRender.h"
#include "TempDir.h"

#include <ebur128.h>
#include <gtest/gtest.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/textidentificationframe.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;

namespace quenbrook {
namespace {

// The converter binary, run as a child process by the command-line tests.
const std::string Converter = QUENBROOK_BIN_DIR "/quenbrook-convert";
// The same small SoundFont feeds both the in-process synths and the converter, so mixes and stems
// from the two can be compared.
const std::string Font = QUENBROOK_SMALL_SOUNDFONT;

// ---- the fixture -------------------------------------------------------------------------------------

std::string Vlq(std::uint32_t value)
{
    // Variable-length quantity encoding: seven bits per byte, most significant group first. Every
    // byte except the last has its high bit set. For example, 480 becomes 0x83 0x60, and 0 becomes
    // a single zero byte.
    std::string bytes(1, static_cast<char>(value & 0x7F));
    while (value >>= 7)
        bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
    return bytes;
}

std::string Track(const std::string& events)
{
    // A fixed four-byte terminator is appended to every track. The length below includes it.
    const std::string body = events + std::string("\x00\xFF\x2F\x00", 4);
    const auto size = static_cast<std::uint32_t>(body.size());
    // The chunk is "MTrk" followed by the body's length as four big-endian bytes, then the body
    // itself.
    return "MTrk" +
           std::string{static_cast<char>(size >> 24), static_cast<char>(size >> 16),
                       static_cast<char>(size >> 8), static_cast<char>(size)} +
           body;
}

std::string Name(const std::string& name)
{
    // The name's length is stored in one byte, so a name must be shorter than 256 bytes.
    return std::string("\x00\xFF\x03", 3) + static_cast<char>(name.size()) + name;
}

// Quarter notes (480 ticks) of `keys` on `channel`, `gapBeats` of rest before the second half.
std::string Notes(int channel, std::initializer_list<int> keys, int gapBeats = 0)
{
    std::string events;
    int index = 0;
    for (const int key : keys) {
        // The rest goes before the note at index size/2. For four keys that is the third note, and
        // gapBeats = 8 gives 3840 ticks. With a single key, 1/2 is 0, so the rest would come
        // before the only note.
        const std::uint32_t rest = index == static_cast<int>(keys.size()) / 2 ? gapBeats * 480u : 0u;
        events += Vlq(rest) + static_cast<char>(0x90 | channel) + static_cast<char>(key) + '\x64';
        // Each note-off follows its note-on by 480 ticks, so the notes play back to back with no
        // overlap.
        events += Vlq(480) + static_cast<char>(0x80 | channel) + static_cast<char>(key) + '\x00';
        ++index;
    }
    return events;
}

// Track 1 names the song. Channel 1: the named track "Alto Line", with reverb. Channel 2: an unnamed
// track's fingered bass. Channel 10: drums. Channel 5: only a program change. Channel 7: an XG drum kit
// played on a key the small SoundFont has no sound for. `gapBeats` of rest in the middle of every part.
std::string Fixture(int gapBeats = 0)
{
    // A fixed 14-byte header, followed by the five Track calls below. The `channel` arguments are
    // zero-based, so Notes(6, …) is the comment's channel 7.
    const std::string header("MThd\0\0\0\6\0\1\0\5\1\xE0", 14);
    return header + Track(Name("Stems Fixture")) +
           Track(Name("Alto Line") + std::string("\x00\xB0\x5B\x64\x00\xC0\x41", 7) +
                 Notes(0, {72, 74, 76, 77}, gapBeats)) +
           Track(std::string("\x00\xC1\x21", 3) + Notes(1, {36, 43, 36, 43}, gapBeats)) +
           Track(Notes(9, {36, 38, 42, 38}, gapBeats)) +
           Track(std::string("\x00\xC4\x0A\x00\xB6\x00\x7F\x00\xC6\x00", 10) +
                 Notes(6, {1, 1, 1, 1}, gapBeats));
}

// Four stems in all. Channel 5, which has only a program change, and channel 7, the silent kit,
// get no file. The number prefix is the one-based channel.
const std::set<std::string> FixtureStems = {"01 Alto Line.mp3", "02 Electric Bass (finger).mp3",
                                            "10 Drums.mp3", "Effects.mp3"};

void Write(const std::string& path, const std::string& bytes)
{
    // Parent folders are created first, so cases can name nested paths such as `in/sub/Song.mid`.
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as raw bytes. A file that cannot be opened yields an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// ---- the sum of the stems against the mix ------------------------------------------------------------

struct SumCase
{
    const char* name;
    // Passed to the mix's stream. It selects a loudness target, a fixed gain, or neither.
    Leveling leveling;
    // When true, each part's stem carries its own effects, so no separate Effects stem is
    // requested.
    bool effectsPerPart = false;
    int gapBeats = 0; // a rest the stream shortens (to one second)
    // Whether the mix's limiter is expected to engage at all.
    bool limited = false;
};

std::ostream& operator<<(std::ostream& out, const SumCase& sumCase)
{
    return out << sumCase.name;
}

class StemSumTest : public testing::TestWithParam<SumCase>
{
};

TEST_P(StemSumTest, StemsSumToTheMixFromItsFirstSample)
{
    const SumCase& c = GetParam();
    TempDir dir;
    Write(dir / "fixture.mid", Fixture(c.gapBeats));
    // The song is prepared at the stream's rate and copied as read. The copy is needed because the
    // stream below takes ownership of `playable.song`.
    PlayableSong playable = PrepareSong(dir / "fixture.mid", Playback{}, DecodingStream::SampleRate);
    const MidiSong asRead = playable.song;

    SoundFontSynth plain(Font, DecodingStream::SampleRate);
    DecodingStream mix(std::move(playable.song), plain, true, c.leveling);
    if (c.gapBeats > 0)
        mix.silenceLimitFrames = DecodingStream::SampleRate;
    std::vector<float> mixFloats;
    // Collects the stream's floats before they are turned into 16-bit samples. The stems are
    // compared against these floats. Frames are stereo, so two floats go in per frame.
    mix.deliveredFloats = [&](const float* samples, std::int64_t frames) {
        mixFloats.insert(mixFloats.end(), samples, samples + 2 * frames);
    };
    std::vector<std::int16_t> block(2 * 4096);
    // Reads in blocks of 4096 frames, given as a byte count, until the stream is no longer active.
    // The 16-bit output itself is discarded.
    while (mix.IsActive())
        mix.Read(block.data(), 4096 * DecodingStream::BytesPerFrame);
    EXPECT_EQ(mix.Limited(), c.limited);
    // Skips must be recorded exactly when the fixture has a gap.
    EXPECT_EQ(mix.silenceSkips.empty(), c.gapBeats == 0);

    // Everything the mix decided is handed to the stem render, so the stems replay the same skips,
    // length, limiter envelope and gain rather than deciding afresh: the skipped silences, the
    // frame count (length in bytes divided by BytesPerFrame), the limits, the spooled state, and
    // the gain.
    const MixRendering rendering{asRead,       mix.silenceSkips, mix.Length() / DecodingStream::BytesPerFrame,
                                 mix.Limits(), mix.Spooled(),    mix.HasGain(),
                                 mix.GainDb()};
    // The collected floats must cover exactly the mix's frame count, two floats per frame.
    ASSERT_EQ(static_cast<std::int64_t>(mixFloats.size()), 2 * rendering.frames);
    std::vector<int> channels;
    for (const SongPart& part : SongParts(asRead))
        channels.push_back(part.channel);
    // With effects kept apart, one extra stem is asked for under StemRender::EffectsStem.
    if (!c.effectsPerPart)
        channels.push_back(StemRender::EffectsStem);
    SoundFontSynth split(Font, DecodingStream::SampleRate);
    // A second synth that renders the parts separately. The flag decides whether effects go into
    // each part.
    split.SplitParts(true, c.effectsPerPart);
    StemRender stems(rendering, split, channels);

    std::vector<float> sum;
    std::vector<bool> sounded(channels.size());
    while (!stems.Done()) {
        // Each step must yield frames. A zero here would loop forever, so it fails fatally
        // instead.
        const std::int64_t frames = stems.Next(4096);
        ASSERT_GT(frames, 0);
        const std::size_t start = sum.size();
        sum.resize(start + static_cast<std::size_t>(2 * frames));
        // Adds every stem's stereo floats for this block into the running sum, at the same offsets
        // as the mix.
        for (std::size_t i = 0; i < stems.Count(); ++i)
            for (std::size_t s = 0; s < static_cast<std::size_t>(2 * frames); ++s)
                sum[start + s] += stems.Floats(i)[s];
    }
    // The sum must have the mix's length exactly, so the stems start and end with it.
    ASSERT_EQ(sum.size(), mixFloats.size());
    float worst = 0;
    for (std::size_t s = 0; s < sum.size(); ++s)
        worst = std::max(worst, std::fabs(sum[s] - mixFloats[s]));
    // The worst single-sample difference must be below -100 dB, that is, under 1e-5. The floor of
    // 1e-12 keeps the logarithm finite when the two are identical.
    EXPECT_LT(20 * std::log10(std::max(worst, 1e-12f)), -100.0) << "the stems do not sum to the mix";
    // The silent XG kit is a part by its notes, but renders nothing.
    for (std::size_t i = 0; i < channels.size(); ++i)
        EXPECT_EQ(stems.Sounded(i), channels[i] != 6) << "channel " << channels[i] + 1;
}

Leveling Target()
{
    Leveling leveling;
    // Only the loudness target is set. Every other field keeps its default.
    leveling.targetLufs = -16.0;
    return leveling;
}

Leveling Gain(double db)
{
    Leveling leveling;
    // A fixed gain in dB, with every other field at its default.
    leveling.gainDb = db;
    return leveling;
}

// ShortenedSilence uses 8 beats, which is 3840 ticks of rest per part. LimitedAtAGivenGain uses
// +24 dB and expects the limiter to engage.
INSTANTIATE_TEST_SUITE_P(
    Levels, StemSumTest,
    testing::Values(SumCase{"ToALoudness", Target()}, SumCase{"AsRendered", Leveling{}},
                    // Loud enough for the limiter: its envelope is the mix's in every stem.
                    SumCase{"LimitedAtAGivenGain", Gain(24.0), false, 0, true},
                    SumCase{"EffectsFoldedIntoEachPart", Target(), true},
                    SumCase{"ShortenedSilence", Target(), false, 8}),
    [](const testing::TestParamInfo<SumCase>& info) { return std::string(info.param.name); });

// ---- quenbrook-convert --stems -------------------------------------------------------------------------

std::string FrameText(TagLib::ID3v2::Tag& tag, const char* id)
{
    // Looks up the frames under `id` and returns the first one's text as UTF-8, or an empty string
    // if the tag has none.
    const auto& frames = tag.frameListMap()[id];
    return frames.isEmpty() ? std::string() : frames.front()->toString().to8Bit(true);
}

std::string UserText(TagLib::ID3v2::Tag& tag, const char* description)
{
    // Finds the user text frame with this description. Its last field is the value, after the
    // description field. Returns an empty string if no such frame exists.
    auto* frame = TagLib::ID3v2::UserTextIdentificationFrame::find(&tag, description);
    return frame == nullptr ? std::string() : frame->fieldList().back().to8Bit(true);
}

struct LayoutCase
{
    const char* name;
    std::map<std::string, std::string> before; // relative path -> content
    std::vector<std::string> args;             // after --stems
    std::string mix;                           // relative
    // Relative to the temporary folder, like the mix.
    std::string stemsFolder;
    // The exact file names expected in the stems folder. Any stray file fails the comparison.
    std::set<std::string> stems;
};

std::ostream& operator<<(std::ostream& out, const LayoutCase& layoutCase)
{
    return out << layoutCase.name;
}

class StemsCliTest : public testing::TestWithParam<LayoutCase>
{
};

TEST_P(StemsCliTest, EveryStemIsAlignedTaggedAndSumsToTheMix)
{
    const LayoutCase& c = GetParam();
    TempDir dir;
    for (const auto& [path, content] : c.before)
        Write(dir / path, content);
    // Quiet mode and the small font are fixed. The case's arguments follow `--stems`.
    std::vector<std::string> args = {Converter, "--soundfont", Font, "-q", "--stems"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // Runs with the temporary folder as working directory, so the relative paths in arguments and
    // results resolve there.
    const ProcessResult run = RunProcess(args, dir.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.err;

    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir / c.stemsFolder))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, c.stems);
    // No staging leftovers may remain beside the mix once the run has finished.
    EXPECT_TRUE(HiddenFilesIn(fs::path(dir / c.mix).parent_path()).empty());

    const std::vector<std::int16_t> mix = ::DecodeMp3(dir / c.mix);
    ASSERT_FALSE(mix.empty());
    TagLib::MPEG::File mixFile((dir / c.mix).c_str());
    const std::string title = FrameText(*mixFile.ID3v2Tag(), "TIT2");
    const std::string replayGain = UserText(*mixFile.ID3v2Tag(), "REPLAYGAIN_TRACK_GAIN");
    EXPECT_EQ(title, "Stems Fixture");
    // The mix must carry a ReplayGain value, which every stem must then repeat.
    EXPECT_FALSE(replayGain.empty());

    std::vector<double> sum(mix.size());
    for (const std::string& name : c.stems) {
        SCOPED_TRACE(name);
        const std::string path = (dir / c.stemsFolder) + "/" + name;
        const std::vector<std::int16_t> stem = ::DecodeMp3(path);
        // Equal sample counts mean each stem is aligned with the mix from its first sample.
        EXPECT_EQ(stem.size(), mix.size()) << "a stem must have its mix's samples, from the first";
        // Bounded by the shorter of the two, so a stem of the wrong length cannot write past the
        // sum's end.
        for (std::size_t s = 0; s < std::min(stem.size(), sum.size()); ++s)
            sum[s] += stem[s];
        TagLib::MPEG::File file(path.c_str());
        ASSERT_NE(file.ID3v2Tag(), nullptr);
        // Drops the number, the space and ".mp3". For example, "01 Alto Line.mp3" has its first
        // space at index 2, so substr(3, 16 - 2 - 5) gives "Alto Line".
        const std::string part = name.substr(name.find(' ') + 1, name.size() - name.find(' ') - 5);
        // The part's name is the subtitle. The effects stem has no number, so "Effects" is
        // expected instead.
        EXPECT_EQ(FrameText(*file.ID3v2Tag(), "TIT3"), name == "Effects.mp3" ? "Effects" : part);
        EXPECT_EQ(FrameText(*file.ID3v2Tag(), "TIT2"), title);
        EXPECT_EQ(UserText(*file.ID3v2Tag(), "REPLAYGAIN_TRACK_GAIN"), replayGain);
    }
    // Each stem carries its own encoding noise: the sum is the mix well below it, not to the bit.
    double error = 0, signal = 0;
    for (std::size_t s = 0; s < mix.size(); ++s) {
        error += (sum[s] - mix[s]) * (sum[s] - mix[s]);
        signal += static_cast<double>(mix[s]) * mix[s];
    }
    // The error energy must be at least 20 dB below the mix's energy, that is, under one hundredth
    // of it.
    EXPECT_LT(10 * std::log10(error / signal), -20.0);
}

// The fixture without a gap, built once and shared by the layout cases and the tests below.
const std::string Song = Fixture();

INSTANTIATE_TEST_SUITE_P(
    Layouts, StemsCliTest,
    testing::Values(
        LayoutCase{"BesideTheSource",
                   {{"in/Song.mid", Song}},
                   {"in/Song.mid"},
                   "in/Song.mp3",
                   "in/Song (stems)",
                   FixtureStems},
        LayoutCase{"InTheOutputTree",
                   {{"in/sub/Song.mid", Song}, {"out/.keep", ""}},
                   {"-o", "out", "in"},
                   "out/sub/Song.mp3",
                   "out/sub/Song (stems)",
                   FixtureStems},
        // A folder of that name is someone's: the song and its stems take the next number together.
        LayoutCase{"StemsFolderTaken",
                   {{"in/Song.mid", Song}, {"in/Song (stems)/notes.txt", "mine"}},
                   {"in/Song.mid"},
                   "in/Song(2).mp3",
                   "in/Song(2) (stems)",
                   FixtureStems},
        LayoutCase{"EffectsFolded",
                   {{"in/Song.mid", Song}},
                   {"--stems-effects", "folded", "in/Song.mid"},
                   "in/Song.mp3",
                   "in/Song (stems)",
                   {"01 Alto Line.mp3", "02 Electric Bass (finger).mp3", "10 Drums.mp3"}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// The same song is converted twice from separate folders, once plainly and once with stems, so the
// two results can be compared byte for byte.
TEST(StemsCliTest, MixIsThePlainConversionByteForByteAndTheReportCountsTheStems)
{
    TempDir dir;
    Write(dir / "plain/Song.mid", Song);
    Write(dir / "stems/Song.mid", Song);
    ASSERT_EQ(
        RunProcess({Converter, "--soundfont", Font, "-q", "plain/Song.mid"}, dir.Path().string()).exitCode,
        0);
    // A report to "-" goes to stdout, which is where the JSON fragment is searched for below.
    const ProcessResult run = RunProcess(
        {Converter, "--soundfont", Font, "--stems", "--report", "-", "stems/Song.mid"}, dir.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadAll(dir / "stems/Song.mp3"), ReadAll(dir / "plain/Song.mp3"));
    // The report gives the stem count and the stems folder's path as written relative to the
    // working directory.
    EXPECT_NE(run.out.find("\"stems\":4,\"stems_folder\":\"stems/Song (stems)\""), std::string::npos)
        << run.out;
}

TEST(StemsCliTest, ResumeSkipsASongWithItsStemsAndCountsThem)
{
    TempDir dir;
    Write(dir / "Song.mid", Song);
    const std::vector<std::string> args = {Converter,         "--soundfont", Font, "--stems",
                                           "--skip-existing", "--report",    "-",  "Song.mid"};
    // The first run creates the mix and its stems. The second run, with the same arguments, must
    // find both and skip.
    ASSERT_EQ(RunProcess(args, dir.Path().string()).exitCode, 0);
    const ProcessResult again = RunProcess(args, dir.Path().string());
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_NE(again.out.find("\"status\":\"skipped\""), std::string::npos) << again.out;
    EXPECT_NE(again.out.find("\"stems\":4"), std::string::npos) << again.out;
    // A skipped song must not be converted again under the next free name.
    EXPECT_FALSE(fs::exists(dir / "Song(2).mp3"));
}

// A song whose channels never sound has no stems folder; one of more ports than FluidSynth splits apart is
// refused, saying why, and leaves nothing.
TEST(StemsCliTest, NothingForSilentSongsAndARefusalPastEightPorts)
{
    TempDir dir;
    const std::string header("MThd\0\0\0\6\0\1\0\1\1\xE0", 14);
    Write(dir / "quiet.mid", header + Track(std::string("\x00\xC0\x05\x83\x60\xB0\x07\x64", 8)));
    // The loop below adds nine tracks to this header.
    std::string ports("MThd\0\0\0\6\0\1\0\x09\1\xE0", 14);
    // Each track starts with the same four-byte prefix followed by its own port byte, 0 to 8, so
    // nine distinct ports are addressed. Each track then has one note on channel 0.
    for (char port = 0; port < 9; ++port)
        ports += Track(std::string("\x00\xFF\x21\x01", 4) + port + Notes(0, {60}));
    Write(dir / "ports.mid", ports);
    const ProcessResult run =
        RunProcess({Converter, "--soundfont", Font, "--stems", "--report", "-", "quiet.mid", "ports.mid"},
                   dir.Path().string());
    // The run exits with status 1 because one of the two songs was refused, while the other was
    // converted.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("\"stems\":0,\"stems_folder\":null"), std::string::npos) << run.out;
    EXPECT_NE(
        run.err.find("ports.mid: the song addresses 9 MIDI ports; stems are made of songs of up to 8 ports"),
        std::string::npos)
        << run.err;
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        left.insert(entry.path().filename().string());
    // Only the quiet song's mix is added. There is no stems folder for it, and nothing at all for
    // the refused song.
    EXPECT_EQ(left, (std::set<std::string>{"ports.mid", "quiet.mid", "quiet.mp3"}));
}

double IntegratedLufs(const std::vector<std::int16_t>& stereo)
{
    // Integrated loudness of interleaved stereo, measured at 44100 Hz on the assumption that the
    // decoded MP3 has that rate. The frame count is the sample count divided by two.
    ebur128_state* meter = ebur128_init(2, 44100, EBUR128_MODE_I);
    ebur128_add_frames_short(meter, stereo.data(), stereo.size() / 2);
    double lufs = 0;
    ebur128_loudness_global(meter, &lufs);
    ebur128_destroy(&meter);
    return lufs;
}

// For a data set: each stem at the target on its own, unless its peaks hold it back, still aligned.
TEST(StemsCliTest, NormalisedStemsReachTheTargetEachAsFarAsTheirPeaksAllow)
{
    TempDir dir;
    Write(dir / "Song.mid", Song);
    const ProcessResult run =
        RunProcess({Converter, "--soundfont", Font, "-q", "--stems", "--stems-normalised", "Song.mid"},
                   dir.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::int16_t> mix = ::DecodeMp3(dir / "Song.mp3");
    for (const std::string& name : FixtureStems) {
        SCOPED_TRACE(name);
        const std::vector<std::int16_t> stem = ::DecodeMp3(dir / ("Song (stems)/" + name));
        EXPECT_EQ(stem.size(), mix.size());
        const double lufs = IntegratedLufs(stem);
        const double peakDb = 20 * std::log10(PeakOf(stem) / 32768.0);
        // Either the stem lands within 1 LU of -16 LUFS, or it stays quieter and its peak is
        // already above -2.5 dBFS.
        EXPECT_TRUE(std::fabs(lufs + 16.0) < 1.0 || (lufs < -16.0 && peakDb > -2.5))
            << lufs << " LUFS, peak " << peakDb << " dBFS";
    }
}

// A real song with two named hands: every stem decodes to the mix's length.
TEST(StemsCliTest, RealSongStemsHaveTheMixsLength)
{
    TempDir dir;
    fs::copy_file("/work/shared/midi-corpus/music21/test09.mid", dir / "piano.mid");
    const ProcessResult run =
        RunProcess({Converter, "--soundfont", Font, "-q", "--stems", "piano.mid"}, dir.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::int16_t> mix = ::DecodeMp3(dir / "piano.mp3");
    // The decoded mix must last more than 130 seconds.
    ASSERT_GT(Seconds(mix), 130.0);
    // The real song yields two named parts plus the effects stem.
    for (const char* name : {"01 Right Hand.mp3", "02 Left Hand.mp3", "Effects.mp3"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(::DecodeMp3(dir / (std::string("piano (stems)/") + name)).size(), mix.size());
    }
}

// The stems are made in a hidden folder while the mix waits unpublished: a stop in the middle of them leaves
// nothing visible, and a run killed there is resumed into the tree one uninterrupted run makes.
struct StopCase
{
    const char* name;
    int signal;
    // Files whose names start with a dot are not counted as visible.
    std::set<std::string> left; // the visible entries after the stop (the source aside)
};

std::ostream& operator<<(std::ostream& out, const StopCase& stopCase)
{
    return out << stopCase.name;
}

class StemsStopTest : public testing::TestWithParam<StopCase>
{
};

TEST_P(StemsStopTest, StopWhileMakingStemsLeavesNoPartAndResumeCompletesTheTree)
{
    const StopCase& c = GetParam();
    TempDir dir;
    fs::copy_file("/work/shared/midi-corpus/music21/test09.mid", dir / "piano.mid");
    const std::vector<std::string> args = {Converter, "--soundfont",     Font,       "-q",
                                           "--stems", "--skip-existing", "piano.mid"};
    // Started without waiting, so the test can signal the converter while it runs.
    const StartedProcess started = StartProcess(args, dir.Path().string());
    // True once a hidden entry whose name starts with ".quenbrook-stems-" exists. The rfind at
    // position 0 is a prefix test.
    const auto staging = [&] {
        for (const std::string& name : HiddenFilesIn(dir.Path()))
            if (name.rfind(".quenbrook-stems-", 0) == 0)
                return true;
        return false;
    };
    // Polls every millisecond, up to 60000 times, which is about a minute, for the staging folder
    // to appear.
    for (int waited = 0; waited < 60000 && !staging(); ++waited)
        usleep(1000);
    ASSERT_TRUE(staging()) << "the stems never started";
    // A further 200 ms so the signal arrives while the stems are being made.
    usleep(200000);
    kill(started.pid, c.signal);
    WaitForProcess(started);

    std::set<std::string> visible;
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        if (entry.path().filename() != "piano.mid" && entry.path().filename().string()[0] != '.')
            visible.insert(entry.path().filename().string());
    EXPECT_EQ(visible, c.left);
    if (!c.left.empty()) {
        // After a kill, the mix's name may exist only as an empty file.
        EXPECT_EQ(fs::file_size(dir / "piano.mp3"), 0u) << "only the empty claim of the name may be left";
    }

    // Resumes with the same arguments, including `--skip-existing`.
    const ProcessResult resumed = RunProcess(args, dir.Path().string());
    ASSERT_EQ(resumed.exitCode, 0) << resumed.err;
    EXPECT_TRUE(HiddenFilesIn(dir.Path()).empty());
    std::set<std::string> stems;
    for (const auto& entry : fs::directory_iterator(dir / "piano (stems)"))
        stems.insert(entry.path().filename().string());
    EXPECT_EQ(stems, (std::set<std::string>{"01 Right Hand.mp3", "02 Left Hand.mp3", "Effects.mp3"}));
    // The resumed run must reuse the claimed name rather than number around it.
    EXPECT_FALSE(fs::exists(dir / "piano(2).mp3"));
}

// An interrupt leaves nothing visible. A kill leaves only the empty claim on piano.mp3.
INSTANTIATE_TEST_SUITE_P(Signals, StemsStopTest,
                         testing::Values(StopCase{"Interrupt", SIGINT, {}},
                                         StopCase{"Kill", SIGKILL, {"piano.mp3"}}),
                         [](const testing::TestParamInfo<StopCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace quenbrook
