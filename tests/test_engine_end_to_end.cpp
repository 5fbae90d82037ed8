// Real songs through the real FluidSynth, a real SoundFont and the real lame, checked by decoding the MP3.

#include "AudioEngine.h"
#include "ConvertFile.h"
#include "HiddenFiles.h"
#include "MidiFile.h"
#include "Mp3Decode.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>

using namespace quenbrook;
namespace fs = std::filesystem;

namespace {

const std::string Demo = QUENBROOK_EXAMPLES "/demo.mid";
const std::string Short = QUENBROOK_TEST_DATA "/short.mid";

AudioEngineSettings SmallFont()
{
    AudioEngineSettings settings;
    settings.soundFontPath = QUENBROOK_SMALL_SOUNDFONT;
    return settings;
}

// What the callback does is steered from here, as it is a plain function.
struct Steering
{
    std::int64_t position = 0;
    std::int64_t size = 0;
    int calls = 0;
    int cancelAtCall = -1;
    double cancelAtShare = -1; // of the length known at the time
    int signalAtCall = -1;
    int signal = 0;
} steering;

// Signals every child of this process: the encoder is the only one.
void SignalChildren(int signal)
{
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        std::ifstream children(task.path() / "children");
        for (pid_t pid; children >> pid;)
            kill(pid, signal);
    }
}

void Steer(std::int64_t position, std::int64_t size, bool& cancel)
{
    steering.position = position;
    steering.size = size;
    ++steering.calls;
    if (steering.calls == steering.cancelAtCall ||
        (steering.cancelAtShare >= 0 && position >= steering.cancelAtShare * static_cast<double>(size)))
        cancel = true;
    if (steering.calls == steering.signalAtCall)
        SignalChildren(steering.signal);
}

class EngineEndToEndTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        steering = {};
        engine.Start(SmallFont());
    }
    AudioEngine engine;
    TempDir dir;
};

TEST_F(EngineEndToEndTest, ExampleSongConvertsToItsLengthPlusTail)
{
    const std::string mp3 = dir / "demo.mp3";
    ASSERT_TRUE(ConvertFile(engine, Demo, mp3, Steer)) << engine.LastError();

    // The last call reports 100%: the exact total is known by then.
    EXPECT_EQ(steering.position, steering.size);
    const double music = ReadMidiFile(Demo).endSample / 44100.0;
    const double total = steering.size / 4 / 44100.0;
    // The tail ends when the sound has died away, well before the 10 s cap.
    EXPECT_GE(total, music + 0.2);
    EXPECT_LE(total, music + 5.0);

    const auto decoded = DecodeMp3(mp3);
    EXPECT_NEAR(Seconds(decoded), total, 0.3);
    EXPECT_GT(PeakOf(decoded), 1000) << "the MP3 is silent";
}

// A cancel leaves nothing of the song: no MP3 under its name, nothing hidden beside it. Early in the
// delivery; and with a 12 s song, which starts encoding once half of it has been rendered, while it is
// encoded beside the rendering (until its end has been heard its length counts a 10 s tail, so 40 % of
// it lies between the two).
TEST_F(EngineEndToEndTest, CancelLeavesNothing)
{
    struct Case
    {
        const char* song;
        int cancelAtCall;
        double cancelAtShare;
    };
    for (const Case& c : {Case{"demo", 3, -1}, Case{"sparse_long", -1, 0.4}}) {
        steering = {};
        steering.cancelAtCall = c.cancelAtCall;
        steering.cancelAtShare = c.cancelAtShare;
        const std::string source =
            std::string(c.song) == "demo" ? Demo : QUENBROOK_TEST_DATA "/sparse_long.mid";
        EXPECT_FALSE(ConvertFile(engine, source, dir / "cancelled.mp3", Steer)) << c.song;
        EXPECT_FALSE(fs::exists(dir / "cancelled.mp3")) << c.song;
        EXPECT_EQ(HiddenFilesIn(dir.Path()), std::vector<std::string>()) << c.song;
    }
}

TEST_F(EngineEndToEndTest, HeldNoteWithoutNoteOffStillEnds)
{
    const std::string held = QUENBROOK_TEST_DATA "/held_note.mid";
    ASSERT_TRUE(ConvertFile(engine, held, dir / "held.mp3", Steer)) << engine.LastError();
    // Released at the end of the song, the note dies away long before the cap.
    EXPECT_LE(steering.size / 4 / 44100.0, ReadMidiFile(held).endSample / 44100.0 + 5.0);
}

struct EncoderFault
{
    const char* name;
    std::string encoderPath;
    int signalAtCall;
    int signal;
    bool destinationInMissingFolder;
};

std::ostream& operator<<(std::ostream& out, const EncoderFault& fault)
{
    return out << fault.name;
}

class EncoderFaultTest : public EngineEndToEndTest, public testing::WithParamInterface<EncoderFault>
{
};

TEST_P(EncoderFaultTest, FailsWithAReasonAndTheNextFileConverts)
{
    const EncoderFault& fault = GetParam();
    AudioEngineSettings settings = SmallFont();
    settings.encoderStallTimeoutMs = 1500;
    if (!fault.encoderPath.empty())
        settings.encoderPath = fault.encoderPath;
    engine.Start(settings);
    steering.signalAtCall = fault.signalAtCall;
    steering.signal = fault.signal;

    const std::string destination =
        fault.destinationInMissingFolder ? dir / "missing/out.mp3" : dir / "out.mp3";
    EXPECT_FALSE(ConvertFile(engine, Demo, destination, Steer));
    EXPECT_FALSE(engine.LastError().empty());

    settings.encoderPath = "lame";
    engine.Start(settings);
    EXPECT_TRUE(ConvertFile(engine, Short, dir / "next.mp3", nullptr)) << engine.LastError();
}

INSTANTIATE_TEST_SUITE_P(Table, EncoderFaultTest,
                         testing::Values(EncoderFault{"Missing", "/nonexistent/lame", -1, 0, false},
                                         EncoderFault{"NotExecutable", "/etc/hostname", -1, 0, false},
                                         EncoderFault{"KilledMidFile", "", 5, SIGKILL, false},
                                         EncoderFault{"StopsReading", "", 2, SIGSTOP, false},
                                         EncoderFault{"CannotWriteDestination", "", -1, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineEndToEndTest, MissingOrBrokenSoundFontFailsWithoutWritingAnything)
{
    const std::string notAFont = dir / "not.sf2";
    std::ofstream(notAFont) << "RIFF....sfbk but not really";
    for (const std::string& font : {dir / "absent.sf2", notAFont}) {
        AudioEngineSettings settings;
        settings.soundFontPath = font;
        engine.Start(settings);
        EXPECT_FALSE(ConvertFile(engine, Short, dir / "silent.mp3", nullptr));
        EXPECT_NE(engine.LastError().find("SoundFont"), std::string::npos) << engine.LastError();
        EXPECT_FALSE(fs::exists(dir / "silent.mp3"));
    }
}

TEST_F(EngineEndToEndTest, DestinationNamesReachTheEncoderWhole)
{
    const fs::path previous = fs::current_path();
    fs::current_path(dir.Path());
    // lame echoes the name on its error output: a line break in it starts no complaint.
    for (const std::string name :
         {"with space.mp3", "a \"quoted\" name.mp3", "-leading-dash.mp3", "ünïcødé 音楽.mp3",
          "song\nerror in the night.mp3", "song\rfatal error at dawn.mp3"}) {
        EXPECT_TRUE(ConvertFile(engine, Short, name, nullptr)) << name << ": " << engine.LastError();
        EXPECT_TRUE(fs::is_regular_file(dir.Path() / name)) << name;
        EXPECT_FALSE(DecodeMp3((dir.Path() / name).string()).empty()) << name;
    }
    fs::current_path(previous);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 6);
}

TEST_F(EngineEndToEndTest, BadMidiFilesAreRefusedWithTheirReason)
{
    EXPECT_FALSE(ConvertFile(engine, QUENBROOK_TEST_DATA "/not_midi.mid", dir / "x.mp3", nullptr));
    EXPECT_NE(engine.LastError().find("not_midi.mid"), std::string::npos) << engine.LastError();
    EXPECT_FALSE(ConvertFile(engine, dir / "absent.mid", dir / "y.mp3", nullptr));
    EXPECT_NE(engine.LastError().find("absent.mid"), std::string::npos) << engine.LastError();
    EXPECT_FALSE(fs::exists(dir / "x.mp3"));
}

} // namespace

namespace {

// A stuck encoder does not stop the loop: progress calls go on, so a cancel is still heard.
TEST_F(EngineEndToEndTest, CancelWorksWhileTheEncoderIsStuck)
{
    AudioEngineSettings settings = SmallFont();
    settings.encoderStallTimeoutMs = 600000;
    engine.Start(settings);
    steering.signalAtCall = 1;
    steering.signal = SIGSTOP;
    steering.cancelAtCall = 80; // more blocks than the pipe holds (about 52)
    EXPECT_FALSE(ConvertFile(engine, Demo, dir / "stuck.mp3", Steer));
    EXPECT_EQ(steering.calls, 80);
    EXPECT_TRUE(ConvertFile(engine, Short, dir / "next.mp3", nullptr)) << engine.LastError();
}

} // namespace

namespace {

struct LengthCase
{
    const char* name;
    const char* file;
    bool keepSilence;
    double minSeconds; // of the decoded MP3
    double maxSeconds;
    const char* warning; // a piece of a warning expected, or "" for none
};

std::ostream& operator<<(std::ostream& out, const LengthCase& c)
{
    return out << c.name;
}

class HonestLengthTest : public testing::TestWithParam<LengthCase>
{
};

// The MP3 holds the music and its rest, not what a late End of Track, a long silence or a note whose sound
// died long ago would add.
TEST_P(HonestLengthTest, Mp3Length)
{
    const LengthCase& c = GetParam();
    AudioEngineSettings settings = SmallFont();
    settings.keepSilence = c.keepSilence;
    AudioEngine engine;
    engine.Start(settings);
    TempDir dir;
    const std::string mp3 = dir / "song.mp3";
    steering = {};
    ASSERT_TRUE(ConvertFile(engine, std::string(QUENBROOK_TEST_DATA "/") + c.file, mp3, Steer))
        << engine.LastError();
    EXPECT_EQ(steering.position, steering.size);
    const auto decoded = DecodeMp3(mp3);
    EXPECT_GE(Seconds(decoded), c.minSeconds);
    EXPECT_LE(Seconds(decoded), c.maxSeconds);
    std::string warnings;
    for (const std::string& warning : engine.Warnings())
        warnings += warning + "\n";
    if (*c.warning == '\0')
        EXPECT_EQ(warnings, "");
    else
        EXPECT_NE(warnings.find(c.warning), std::string::npos) << warnings;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, HonestLengthTest,
    testing::Values(
        // A 1 s note with its End of Track at 600 s: the rest after the note is 4 s.
        LengthCase{"LateEndOfTrack", "late_end.mid", false, 4.5, 6.5, ""},
        // 90 s of silence between two notes become 60 s.
        LengthCase{"SilentGap", "silent_gap.mid", false, 62.0, 66.0, "a silence of 1 min 30 s at 0:01"},
        LengthCase{"SilentGapKept", "silent_gap.mid", true, 92.0, 96.0, ""},
        // A piano note never released: its sound dies, and a minute later the next note comes.
        LengthCase{"NoteHeldPastItsSound", "held_gap.mid", false, 61.0, 100.0, "is shortened to 1 min 0 s"}),
    testing::PrintToStringParamName());

} // namespace
