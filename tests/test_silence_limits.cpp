// How long a song plays: late End of Track, long silences, damage that moves time, and damaged copies of
// songs, judged by the reader's placement (and rendered where only the sound can tell).

#include "AudioEngine.h"
#include "DecodingStream.h"
#include "MidiFile.h"
#include "MidiMutations.h"
#include "SilenceLimits.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace quenbrook;

namespace {

constexpr int Rate = DefaultSampleRate;

MidiSong ReadLimited(const std::string& path, bool keepSilence)
{
    MidiSong song = ReadMidiFile(path, Rate);
    LimitSilence(song, SilenceLimits::ForSampleRate(Rate, keepSilence), Rate);
    return song;
}

double Seconds(std::int64_t frames)
{
    return static_cast<double>(frames) / Rate;
}

std::string AllWarnings(const MidiSong& song)
{
    std::string all;
    for (const std::string& warning : song.warnings)
        all += warning + "\n";
    return all;
}

struct LengthCase
{
    const char* name;
    const char* file;
    bool keepSilence;
    double endSeconds;        // where the reader puts the song's end
    double lastNoteOnSeconds; // where its last note starts
    const char* warning;      // a piece of the one warning expected, or "" for none
};

std::ostream& operator<<(std::ostream& out, const LengthCase& c)
{
    return out << c.name;
}

class SongLengthTest : public testing::TestWithParam<LengthCase>
{
};

TEST_P(SongLengthTest, EndAndWarnings)
{
    const LengthCase& c = GetParam();
    const MidiSong song = ReadLimited(std::string(QUENBROOK_TEST_DATA "/") + c.file, c.keepSilence);
    EXPECT_NEAR(Seconds(song.endSample), c.endSeconds, 0.01);
    std::int64_t lastNoteOn = 0;
    for (const MidiEvent& event : song.events)
        if ((event.status & 0xF0) == 0x90 && event.data2 > 0)
            lastNoteOn = event.sample;
    EXPECT_NEAR(Seconds(lastNoteOn), c.lastNoteOnSeconds, 0.01);
    const std::string warnings = AllWarnings(song);
    if (*c.warning == '\0')
        EXPECT_EQ(warnings, "");
    else
        EXPECT_NE(warnings.find(c.warning), std::string::npos) << warnings;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, SongLengthTest,
    testing::Values(
        // The rest after the last note is kept for 4 s, not the ten minutes End of Track asks for.
        LengthCase{"LateEndOfTrack", "late_end.mid", false, 5.0, 0.0, ""},
        LengthCase{"LateEndOfTrackKeptSilence", "late_end.mid", true, 5.0, 0.0, ""},
        // 90 s between the release and the next note become 60 s; the rest of the song moves up.
        LengthCase{"SilentGap", "silent_gap.mid", false, 62.0, 61.0, "a silence of 1 min 30 s at 0:01"},
        LengthCase{"SilentGapKept", "silent_gap.mid", true, 92.0, 91.0, ""},
        // A note held through the gap is sound as far as the events tell; the stream hears it die.
        LengthCase{"HeldThroughTheGap", "held_gap.mid", false, 151.0, 150.0, ""},
        // The event read just before the damage would have played 36 minutes after the song.
        LengthCase{"DamagedDelta", "damaged_delta.mid", false, 4.0, 3.5, "36 min 23 s after the rest"},
        // A lone track that runs on in running status for 13 minutes before its damage keeps one minute
        // past its last status byte (at 3.99 s): a note at 33.99 s and its release at 63.99 s.
        LengthCase{"OutOfStep", "out_of_step.mid", false, 63.99, 33.99, "without a status byte from byte"}),
    testing::PrintToStringParamName());

MidiEvent At(double seconds, std::uint8_t status, std::uint8_t data1, std::uint8_t data2)
{
    return MidiEvent{.sample = static_cast<std::int64_t>(seconds * Rate),
                     .status = status,
                     .data1 = data1,
                     .data2 = data2};
}

// What holds a note, what lets it go, and where the events inside a cut land.
TEST(LimitSilenceTest, PedalsDrumsAndEventsInsideTheCut)
{
    const SilenceLimits limits = SilenceLimits::ForSampleRate(Rate, false);
    {
        // The sustain pedal holds the note through 100 s: nothing is cut, and the end is 4 s after it is let
        // go.
        MidiSong song;
        song.events = {At(0, 0xB0, 64, 127), At(0, 0x90, 60, 100),   At(1, 0x80, 60, 0),
                       At(101, 0xB0, 64, 0), At(102, 0x90, 62, 100), At(103, 0x80, 62, 0)};
        song.endSample = 200 * Rate;
        LimitSilence(song, limits, Rate);
        EXPECT_NEAR(Seconds(song.events[4].sample), 102, 1e-6);
        EXPECT_NEAR(Seconds(song.endSample), 107, 1e-6);
    }
    {
        // A drum struck without a Note Off is over at once; the controller and program change inside the cut
        // keep their order and come with the next note.
        MidiSong song;
        song.events = {At(0, 0x99, 36, 100), At(50, 0xB0, 7, 100),   At(80, 0xC0, 5, 0),
                       At(80, 0xB0, 10, 0),  At(100, 0x90, 60, 100), At(101, 0x80, 60, 0)};
        song.endSample = 101 * Rate;
        LimitSilence(song, limits, Rate);
        const double expected[] = {0, 50, 60, 60, 60, 61};
        for (std::size_t i = 0; i < song.events.size(); ++i)
            EXPECT_NEAR(Seconds(song.events[i].sample), expected[i], 1e-6) << i;
        EXPECT_NEAR(Seconds(song.endSample), 61, 1e-6);
        EXPECT_EQ(song.warnings.size(), 1u);
    }
}

std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The frames a conversion renders for the song, stopping once it is past `atMost`.
std::int64_t RenderedFrames(AudioEngine& engine, const std::string& path, std::int64_t atMost)
{
    const StreamHandle stream = engine.StreamCreateFile(path);
    if (stream == 0)
        return 0;
    std::vector<unsigned char> block(1 << 16);
    std::int64_t bytes = 0;
    while (engine.ChannelIsActive(stream) && bytes / DecodingStream::BytesPerFrame <= atMost)
        bytes += std::max<std::int64_t>(0, engine.ChannelGetData(stream, block.data(), block.size()));
    engine.StreamFree(stream);
    return bytes / DecodingStream::BytesPerFrame;
}

// Damaged copies of songs (one flipped bit or overwritten byte each, from a fixed seed): at most 1 in 200
// plays over ten minutes longer than the song, none over an hour. The reader's end bounds what plays; a copy
// it puts over an hour longer is rendered, since a note held past its sound is only heard to be silent.
TEST(DamagedCopiesTest, FewPlayMinutesLongerNoneAnHour)
{
    AudioEngine engine;
    AudioEngineSettings settings;
    settings.soundFontPath = QUENBROOK_SMALL_SOUNDFONT;
    settings.writeTags = false;
    engine.Start(settings);
    TempDir dir;
    int copies = 0;
    int overTenMinutes = 0;
    for (const std::string song : {QUENBROOK_EXAMPLES "/demo.mid", QUENBROOK_TEST_DATA "/dense.mid",
                                   QUENBROOK_TEST_DATA "/karaoke.kar"}) {
        const std::vector<std::uint8_t> original = ReadBytes(song);
        const std::int64_t base = ReadLimited(song, false).endSample;
        MidiMutations mutations(19);
        for (int n = 0; n < 300; ++n, ++copies) {
            const std::vector<std::uint8_t> copy = mutations.Next(original);
            std::int64_t end = 0;
            try {
                MidiSong damaged = ParseMidi(copy, Rate);
                LimitSilence(damaged, SilenceLimits::ForSampleRate(Rate, false), Rate);
                end = damaged.endSample;
            } catch (const MidiFileError&) {
                continue; // refused: nothing plays
            }
            if (end - base <= 600 * Rate)
                continue;
            ++overTenMinutes;
            if (end - base <= 3600 * Rate)
                continue;
            const std::string path = dir / ("copy" + std::to_string(copies) + ".mid");
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(copy.data()), static_cast<std::streamsize>(copy.size()));
            EXPECT_LE(RenderedFrames(engine, path, base + 3660 * Rate) - base, 3600 * Rate)
                << song << ", copy " << n;
        }
    }
    EXPECT_EQ(copies, 900);
    EXPECT_LE(overTenMinutes * 200, copies);
}

} // namespace
