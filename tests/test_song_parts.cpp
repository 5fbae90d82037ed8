#include "MelodyPart.h"
#include "PartSelection.h"
#include "SongParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace quenbrook {
namespace {

MidiEvent On(int channel, int track, std::int64_t sample = 0, int port = 0)
{
    return MidiEvent{.sample = sample,
                     .status = static_cast<std::uint8_t>(0x90 | channel),
                     .data1 = 60,
                     .data2 = 100,
                     .port = static_cast<std::uint8_t>(port),
                     .track = static_cast<std::uint16_t>(track)};
}

MidiEvent Program(int channel, int track, int program)
{
    return MidiEvent{.status = static_cast<std::uint8_t>(0xC0 | channel),
                     .data1 = static_cast<std::uint8_t>(program),
                     .track = static_cast<std::uint16_t>(track)};
}

MidiText TrackName(int track, std::string name)
{
    return MidiText{.track = track, .type = 0x03, .bytes = std::move(name)};
}

// Track 1 names the song; track 2 is a named alto line; track 3 a sequencer's "Track 3" playing a flute;
// track 4 plays strings and a bass together; track 5 the drums; channel 6 has only a program change.
MidiSong Ensemble()
{
    MidiSong song;
    song.texts = {TrackName(1, "My Song"), TrackName(2, " Alto\r\nVoice "), TrackName(3, "Track 3"),
                  TrackName(4, "Rhythm"), TrackName(5, "Kit")};
    song.events = {Program(1, 2, 65), On(1, 2),          Program(2, 3, 73), On(2, 3),      Program(3, 4, 48),
                   On(3, 4),          Program(4, 4, 32), On(4, 4),          On(9, 5),      Program(6, 4, 10),
                   Program(2, 3, 0),  On(2, 3, 100),     On(0, 1, 0, 1),    On(0, 1, 0, 1)};
    song.events.push_back(MidiEvent{.status = 0x95, .data1 = 60, .data2 = 0, .track = 4}); // an off
    return song;
}

TEST(SongParts, NamesEachSoundingChannel)
{
    struct Expected
    {
        int number;
        const char* name;
        bool drums;
    };
    const Expected expected[] = {
        {2, "Alto Voice", false},        // its own track's name, on one line
        {3, "Flute", false},             // a sequencer's placeholder name gives way to the first program
        {4, "String Ensemble 1", false}, // a track playing two channels names neither
        {5, "Acoustic Bass", false},
        {10, "Kit", true},                   // a named drum track keeps its name
        {17, "Acoustic Grand Piano", false}, // the first track's name is the song's; no program: 0
    };
    const std::vector<SongPart> parts = SongParts(Ensemble());
    ASSERT_EQ(parts.size(), std::size(expected));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(parts[i].Number(), expected[i].number);
        EXPECT_EQ(parts[i].name, expected[i].name);
        EXPECT_EQ(parts[i].drums, expected[i].drums);
    }
    EXPECT_EQ(parts[5].notes, 2u);
    EXPECT_EQ(parts[0].ownerTrack, 2);
}

TEST(SongParts, UnnamedDrumsAreDrumsAndSilentChannelsAreNoPart)
{
    MidiSong song;
    song.events = {On(9, 1), Program(0, 1, 5),
                   MidiEvent{.status = 0x92, .data1 = 60, .data2 = 0, .track = 1}};
    const std::vector<SongPart> parts = SongParts(song);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].name, "Drums");
    EXPECT_TRUE(parts[0].drums);
}

TEST(PartSelection, PicksByNumberAndByNameWithoutRegardToCase)
{
    const std::vector<SongPart> parts = SongParts(Ensemble());
    struct Case
    {
        const char* text;
        std::set<int> channels;
        std::vector<std::string> unmatched;
    };
    const Case cases[] = {
        {"10", {9}, {}},
        {"kit", {9}, {}},
        {" alto voice , 17", {1, 16}, {}},
        {"Flute,Tuba,12", {2}, {"12", "Tuba"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const PartSelection selection(c.text);
        EXPECT_EQ(selection.Channels(parts), c.channels);
        EXPECT_EQ(selection.Unmatched(parts), c.unmatched);
    }
}

TEST(PartSelection, RefusesWhatNamesNothing)
{
    for (const char* text : {"", "1,,2", "0", "257", " , "}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(PartSelection{text}, std::invalid_argument);
    }
}

// Eight syllables, half a second apart, and the lines that may carry them.
constexpr std::int64_t Syllable = 22050;

struct MelodyCase
{
    const char* name;
    std::vector<std::string> trackNames; // tracks 2, 3, ... each playing the channel of its line
    // Per line, channel 1 up: where it strikes its notes, in half syllables (even: on a syllable, odd:
    // half-way to the next), each a few ms late.
    std::vector<std::vector<int>> lines;
    bool lyrics;
    std::optional<int> melodyChannel;
};

std::ostream& operator<<(std::ostream& out, const MelodyCase& melodyCase)
{
    return out << melodyCase.name;
}

class MelodyPartTest : public testing::TestWithParam<MelodyCase>
{
};

TEST_P(MelodyPartTest, FindsTheTuneOrSaysItCannot)
{
    const MelodyCase& c = GetParam();
    MidiSong song;
    song.texts.push_back(TrackName(1, "Song"));
    for (std::size_t i = 0; i < c.trackNames.size(); ++i)
        song.texts.push_back(TrackName(static_cast<int>(i) + 2, c.trackNames[i]));
    for (std::size_t line = 0; line < c.lines.size(); ++line) {
        const int channel = line == 9 ? 9 : static_cast<int>(line);
        for (const int half : c.lines[line])
            song.events.push_back(On(channel, static_cast<int>(line) + 2, half * Syllable / 2 + 100));
    }
    std::sort(song.events.begin(), song.events.end(),
              [](const MidiEvent& a, const MidiEvent& b) { return a.sample < b.sample; });
    std::vector<std::int64_t> syllables;
    for (int i = 0; c.lyrics && i < 8; ++i)
        syllables.push_back(i * Syllable);
    const MelodyFinding found = FindMelodyPart(song, SongParts(song), syllables, 44100);
    EXPECT_EQ(found.channel, c.melodyChannel) << found.reason;
    EXPECT_FALSE(found.reason.empty());
}

const std::vector<int> Every{0, 2, 4, 6, 8, 10, 12, 14};
const std::vector<int> Downbeats{0, 8};
const std::vector<int> Between{1, 3, 5, 7, 9, 11};

INSTANTIATE_TEST_SUITE_P(
    Table, MelodyPartTest,
    testing::Values(MelodyCase{"TrackNamedForTheTune", {"Piano", "Lead Vocal"}, {Every, Between}, true, 1},
                    MelodyCase{"SungNameOverLead", {"Lead Guitar", "Vocals"}, {Every, Between}, false, 1},
                    MelodyCase{"TheLineOnTheSyllables", {}, {Downbeats, Every, Between}, true, 1},
                    // A hi-hat on every syllable is no tune, nor a line striking on twice as many notes.
                    MelodyCase{"DrumsAndBusyLinesAreNot",
                               {},
                               {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
                                {0, 2, 4, 6, 10, 12, 14},
                                {},
                                {},
                                {},
                                {},
                                {},
                                {},
                                {},
                                Every},
                               true,
                               1},
                    MelodyCase{
                        "NoLyricsNoName", {"Piano", "Strings"}, {Every, Downbeats}, false, std::nullopt},
                    MelodyCase{"TwoLinesInUnison", {}, {Every, Every}, true, std::nullopt},
                    MelodyCase{"NothingFollowsTheWords", {}, {Between, Downbeats}, true, std::nullopt}),
    testing::PrintToStringParamName());

} // namespace
} // namespace quenbrook
