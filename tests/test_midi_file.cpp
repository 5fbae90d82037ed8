/*
 * Builds Standard MIDI Files byte by byte from small helpers and checks what the reader makes of
 * them. Each Case pairs a file with the expected events (sample time at 44100 Hz, status, data
 * bytes, sysex body), the end sample, and either a refusal substring or the warnings in order. Two
 * case tables feed the single parameterized ReadsOrRefuses test. Separate tests cover timing drift
 * under dense tempo changes, reading from paths that are missing, FIFOs or folders, loop-point
 * detection, text event times and port numbering.
 */
#include "LoopPoints.h"
#include "MidiFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace quenbrook;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes the left side by value and appends the right, so a chain such as Text + Be32 + body builds
// the bytes in reading order.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes Text(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

// Writes a MIDI variable-length number: 7 bits per byte, most significant group first, with 0x80
// set on every byte but the last. For example 96 is {0x60}, and 30000 (0x7530) is {0x81, 0xEA,
// 0x30}.
Bytes Vlq(std::uint32_t value)
{
    Bytes out{static_cast<std::uint8_t>(value & 0x7F)};
    // Each further 7-bit group is inserted at the front, so the last byte produced is the lowest
    // group and is the only one without the continuation bit.
    while (value >>= 7)
        out.insert(out.begin(), static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
    return out;
}

// Big-endian, as MIDI chunk lengths and header fields are written.
Bytes Be32(std::uint32_t v)
{
    return {std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
}

// Little-endian, as RIFF chunk sizes are written for the RMID wrapper.
Bytes Le32(std::uint32_t v)
{
    return {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
}

Bytes Be16(std::uint16_t v)
{
    return {std::uint8_t(v >> 8), std::uint8_t(v)};
}

// Header chunk with the standard length 6. A division with its high bit set is read as SMPTE
// frames and ticks per frame, as the 0xE728, 0xE301 and 0xF060 cases use.
Bytes Header(std::uint16_t format, std::uint16_t tracks, std::uint16_t division)
{
    return Text("MThd") + Be32(6) + Be16(format) + Be16(tracks) + Be16(division);
}

// Any four-character name followed by a 32-bit body length, which lets cases add foreign chunks
// and misstate lengths by building the bytes by hand.
Bytes Chunk(const std::string& name, const Bytes& body)
{
    return Text(name) + Be32(body.size()) + body;
}
Bytes Track(const Bytes& body)
{
    return Chunk("MTrk", body);
}
Bytes At(std::uint32_t delta, const Bytes& event)
{
    return Vlq(delta) + event;
}
// Set Tempo meta event: microseconds per quarter in three bytes, so 1000000 is 60 BPM and 0xFFFFFF
// is the largest tempo it can express.
Bytes Tempo(std::uint32_t us)
{
    return {0xFF, 0x51, 0x03, std::uint8_t(us >> 16), std::uint8_t(us >> 8), std::uint8_t(us)};
}
// End of Track meta event.
const Bytes Eot{0xFF, 0x2F, 0x00};

// One expected event. The data bytes stay 0 where the message has fewer of them, and sysex holds
// only the body, without F0 or the closing F7.
struct Expected
{
    std::int64_t sample;
    std::uint8_t status;
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;
    Bytes sysex = {};
};

struct Case
{
    std::string name;
    Bytes file;
    std::vector<Expected> events;
    // End of the song in samples, which may lie after the last event (late End of Track, late
    // tempo).
    std::int64_t endSample = 0;
    std::string error = {};                 // a substring of the refusal; empty when the file is to be read
    std::vector<std::string> warnings = {}; // a substring of each warning, in order
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// At 44100 Hz, 96 ticks per quarter and 120 BPM: one quarter = 96 ticks = 22050 samples.
constexpr std::uint16_t Ppq = 96;
// Note on and note off for the same key on the first channel, so simple cases read as one quarter
// note.
const Bytes NoteOn{0x90, 0x3C, 0x64};
const Bytes NoteOff{0x80, 0x3C, 0x00};
// Format 0 header declaring one track at 96 ticks per quarter; cases with more than one track
// build their own header.
const Bytes Format0 = Header(0, 1, Ppq);

std::vector<Case> Cases()
{
    // One quarter note: 96 ticks at the default 120 BPM end it at 22050 samples, which is also
    // where End of Track falls.
    const Bytes simpleTrack = Track(At(0, NoteOn) + At(96, NoteOff) + At(0, Eot));
    const Bytes simpleFile = Format0 + simpleTrack;
    const std::vector<Expected> simpleEvents{{0, 0x90, 0x3C, 0x64}, {22050, 0x80, 0x3C, 0x00}};
    // In Format1 the tempo in track 1 makes 96 ticks take 1 s (44100) in every track, and events
    // at equal times keep track order. In Format2, 22050 + 44100 puts the second note at 66150,
    // and the third track starts again at 120 BPM, giving 88200. The 0xE728 division means 25 fps
    // × 40 ticks = 1000 ticks a second, so 11 ticks give 485.1 → 485. In the 0xE301 case, 30
    // frames at 29.97 fps give 44144.1 → 44144. At 120 BPM one tick is 229.6875 samples, so 11025
    // + 229.69 rounds to 11255 and 10 ticks to 2297.
    return {
        {"Format0", simpleFile, simpleEvents, 22050},
        {"Format1MergesByTimeThenTrackAndSharesTempo",
         Header(1, 3, Ppq) + Track(At(0, Tempo(1000000)) + At(0, {0xC0, 0x05}) + At(96, Eot)) +
             Track(At(0, {0x91, 0x40, 0x64}) + At(0, {0xB1, 0x07, 0x50}) + At(96, {0x81, 0x40, 0}) +
                   At(0, Eot)) +
             Track(At(96, {0x92, 0x43, 0x64}) + At(0, Eot)),
         {{0, 0xC0, 0x05},
          {0, 0x91, 0x40, 0x64},
          {0, 0xB1, 0x07, 0x50},
          {44100, 0x81, 0x40},
          {44100, 0x92, 0x43, 0x64}},
         44100},
        {"Format2PlaysTracksInTurnEachFrom120Bpm",
         Header(2, 3, Ppq) + Track(At(0, NoteOn) + At(96, Eot)) +
             Track(At(0, Tempo(1000000)) + At(96, {0x90, 0x3E, 0x64}) + At(0, Eot)) +
             Track(At(96, {0x90, 0x40, 0x64}) + At(0, Eot)),
         {{0, 0x90, 0x3C, 0x64}, {66150, 0x90, 0x3E, 0x64}, {88200, 0x90, 0x40, 0x64}},
         88200},
        {"Smpte25x40IsOneMillisecondPerTickWhateverTheTempo",
         Header(0, 1, 0xE728) +
             Track(At(0, Tempo(1000000)) + At(10, NoteOn) + At(1, NoteOff) + At(1000, Eot)),
         {{441, 0x90, 0x3C, 0x64}, {485, 0x80, 0x3C, 0}},
         44585},
        {"Smpte2997",
         Header(0, 1, 0xE301) + Track(At(30, NoteOn) + At(0, Eot)),
         {{44144, 0x90, 0x3C, 0x64}},
         44144},
        {"RunningStatusIncludingOneDataByteMessages",
         Format0 +
             Track(At(0, NoteOn) + At(48, {0x3C, 0x00}) + At(0, {0xC0, 0x05}) + At(1, {0x07}) + At(0, Eot)),
         {{0, 0x90, 0x3C, 0x64}, {11025, 0x90, 0x3C, 0}, {11025, 0xC0, 0x05}, {11255, 0xC0, 0x07}},
         11255},
        {"SysexPlain",
         Format0 + Track(At(0, {0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7}) + At(10, Eot)),
         {{0, 0xF0, 0, 0, {0x7E, 0x7F, 0x09, 0x01}}},
         2297},
        {"SysexContinuedIsSentWhenComplete",
         Format0 + Track(At(0, {0xF0, 0x03, 0x43, 0x12, 0x00}) + At(96, {0xF7, 0x03, 0x43, 0x12, 0xF7}) +
                         At(0, NoteOn) + At(0, Eot)),
         {{22050, 0xF0, 0, 0, {0x43, 0x12, 0x00, 0x43, 0x12}}, {22050, 0x90, 0x3C, 0x64}},
         22050},
        {"SysexEscapes",
         Format0 + Track(At(0, {0xF7, 0x02, 0xF3, 0x01}) + At(0, {0xF7, 0x04, 0xF0, 0x7E, 0x01, 0xF7}) +
                         At(0, Eot)),
         {{0, 0xF0, 0, 0, {0x7E, 0x01}}},
         0},
        {"RmidWrapper",
         Text("RIFF") + Le32(999) + Text("RMID") + Text("LIST") + Le32(3) + Bytes{1, 2, 3, 0} + Text("data") +
             Le32(simpleFile.size()) + simpleFile,
         simpleEvents, 22050},
        {"AlienChunkSkipped", Format0 + Chunk("XFIH", {1, 2, 3, 4, 5}) + simpleTrack, simpleEvents, 22050},
        {"HeaderLength8",
         Text("MThd") + Be32(8) + Be16(0) + Be16(1) + Be16(Ppq) + Bytes{0xAA, 0xBB} + simpleTrack,
         simpleEvents, 22050},
        {"MissingEndOfTrackAndTrackCountOverstated",
         Header(1, 5, Ppq) + Track(At(0, NoteOn) + At(96, NoteOff)), simpleEvents, 22050},
        {"TrackLengthPastEndOfFile", Format0 + Text("MTrk") + Be32(1000) + At(0, NoteOn) + At(96, NoteOff),
         simpleEvents, 22050},
        {"FileCutMidEvent",
         Format0 + Text("MTrk") + Be32(12) + At(0, NoteOn) + At(96, NoteOff) + At(96, {0x90, 0x3C}),
         simpleEvents,
         22050,
         {},
         {"track 1 ends in the middle of the event at byte 30"}},
        {"TempoOfWrongLengthUsedWhenItHoldsThreeBytes",
         Format0 + Track(At(0, {0xFF, 0x51, 0x02, 0x07, 0xA1}) +
                         At(0, {0xFF, 0x51, 0x04, 0x0F, 0x42, 0x40, 0x00}) + At(96, NoteOn) + At(0, Eot)),
         {{44100, 0x90, 0x3C, 0x64}},
         44100},
        {"LateEndOfTrackExtendsTheSong",
         Format0 + Track(At(0, NoteOn) + At(960, Eot)),
         {{0, 0x90, 0x3C, 0x64}},
         220500},
        {"LateTempoCountsTowardTheEnd",
         Format0 + Track(At(0, NoteOn) + At(192, Tempo(250000))),
         {{0, 0x90, 0x3C, 0x64}},
         44100},
        {"OnlyMetaEventsIsSilence",
         Format0 + Track(At(0, {0xFF, 0x03, 0x02, 'h', 'i'}) + At(960, Eot)),
         {},
         220500},
        {"NotMidi", Text("hello, world"), {}, 0, "not a MIDI file"},
        {"Empty", {}, {}, 0, "the file is empty"},
        {"NoEvents", Format0 + Track({}) + Track({}), {}, 0, "no track holds any event"},
        {"NoTracks", Format0, {}, 0, "no track"},
        {"DivisionZero", Header(0, 1, 0) + simpleTrack, {}, 0, "the time division is 0"},
        {"Over24HoursByTempo",
         Header(1, 2, 1) + Track(At(0, Tempo(0xFFFFFF)) + At(0, Eot)) +
             Track(At(0x0FFFFFFF, NoteOn) + At(0, Eot)),
         {},
         0,
         "more than 24 hours"},
        {"Over24HoursByEndOfTrack",
         Header(0, 1, 1) + Track(At(0, NoteOn) + At(0x0FFFFFFF, Eot)),
         {},
         0,
         "more than 24 hours"},
        {"VlqLongerThan4Bytes",
         Format0 + Track(Bytes{0x80, 0x80, 0x80, 0x80, 0x00} + NoteOn),
         {},
         0,
         "longer than 4 bytes"},
    };
}

// Damage and the habits of real files: the reader plays what players play and says what it skipped.
std::vector<Case> LenientCases()
{
    // Same one-note track as in Cases: it ends at 22050.
    const Bytes simpleTrack = Track(At(0, NoteOn) + At(96, NoteOff) + At(0, Eot));
    const std::vector<Expected> simpleEvents{{0, 0x90, 0x3C, 0x64}, {22050, 0x80, 0x3C, 0x00}};
    // A one-character text meta event, used to place a meta event between a status byte and its
    // running-status data.
    const Bytes text{0xFF, 0x01, 0x01, 'x'};
    // Five delta bytes with the continuation bit on the first four, one more than a
    // variable-length number may have. After a 14-byte header, an 8-byte chunk header and two
    // 4-byte events, it begins at byte 30 of the file.
    const Bytes tooLongDelta{0x81, 0x81, 0x81, 0x81, 0x01};
    Bytes strayFlood;
    std::vector<std::string> floodWarnings;
    // Twenty-five stray 0xF8 bytes ahead of one note; the warnings list the first 20 one by one
    // and sum up the other 5.
    for (int i = 0; i < 25; ++i)
        strayFlood = strayFlood + At(0, {0xF8});
    for (int i = 0; i < 20; ++i)
        floodWarnings.push_back("0xF8");
    floodWarnings.push_back("and 5 more");
    // 30000 ticks at 120 BPM are 156.25 s, reported as 2 min 36 s; byte 50 is where that event's
    // delta begins in the second track. 0x0FFFFF ticks are 5461 s, or 1 h 31 min. In LongRest,
    // track 1 holds its note for 1400 quarters, and track 2's note at quarter 1300 falls inside
    // that span, so it is kept. The 0xF1, 0xF2 and 0xF3 bytes take 1, 2 and 1 data bytes; 0xF6 and
    // 0xFE stand alone. Running status 0x90 survives all of them.
    return {
        // A sequencer's own data after the declared tracks is not made of events, valid or not.
        {"ChunkBeyondTheDeclaredCountIsSkipped",
         Header(1, 1, Ppq) + simpleTrack + Track(At(0, {0x91, 0x40, 0x64}) + Bytes{0x24, 0x24, 0x00, 0x10}),
         simpleEvents, 22050},
        {"RunningStatusSurvivesMeta",
         Format0 + Track(At(0, NoteOn) + At(0, text) + At(96, {0x3E, 0x64}) + At(0, Eot)),
         {{0, 0x90, 0x3C, 0x64}, {22050, 0x90, 0x3E, 0x64}},
         22050},
        {"RunningStatusSurvivesSysex",
         Format0 +
             Track(At(0, NoteOn) + At(0, {0xF0, 0x03, 0x7E, 0x01, 0xF7}) + At(0, {0x3E, 0x64}) + At(0, Eot)),
         {{0, 0x90, 0x3C, 0x64}, {0, 0xF0, 0, 0, {0x7E, 0x01}}, {0, 0x90, 0x3E, 0x64}},
         0},
        {"DamageMidTrackKeepsTheEarlierEventsAndTheOtherTracks",
         Header(1, 2, Ppq) +
             Track(At(0, NoteOn) + At(96, NoteOff) + tooLongDelta + NoteOn + At(0, {0x90, 0x41, 0x64})) +
             Track(At(192, {0x91, 0x43, 0x64}) + At(0, Eot)),
         {{0, 0x90, 0x3C, 0x64}, {22050, 0x80, 0x3C, 0x00}, {44100, 0x91, 0x43, 0x64}},
         44100,
         {},
         {"track 1 is damaged at byte 30: a variable-length number longer than 4 bytes; the rest of the "
          "track "
          "is skipped"}},
        {"DamageWhereAChannelMessageLacksData",
         Format0 + Track(At(0, NoteOn) + At(0, {0x90, 0x3E, 0x90, 0x3C, 0x64}) + At(0, Eot)),
         {{0, 0x90, 0x3C, 0x64}},
         0,
         {},
         {"track 1 is damaged at byte 28: a channel message is missing data bytes"}},
        // Damage that moves time. 30000 ticks are 156 s: read just before damage, the event is part of it.
        {"EventThrownPastTheSongJustBeforeDamage",
         Header(1, 2, Ppq) + simpleTrack +
             Track(At(0, {0x91, 0x40, 0x64}) + At(96, {0x81, 0x40, 0}) + At(30000, {0x91, 0x41, 0x64}) +
                   At(0, {0x91, 0x41, 0x90})),
         {{0, 0x90, 0x3C, 0x64}, {0, 0x91, 0x40, 0x64}, {22050, 0x80, 0x3C, 0}, {22050, 0x81, 0x40, 0}},
         22050,
         {},
         {"track 2 is damaged at byte",
          "track 2: the event at byte 50 would play 2 min 36 s after the rest"}},
        // A delta of 1 h 31 min in an undamaged track ends a note then: read as damage.
        {"AbsurdDeltaIsDamage",
         Format0 +
             Track(At(0, NoteOn) + At(96, NoteOff) + At(0, NoteOn) + At(0x0FFFFF, NoteOff) + At(0, Eot)),
         {{0, 0x90, 0x3C, 0x64}, {22050, 0x80, 0x3C, 0}, {22050, 0x90, 0x3C, 0x64}},
         22050,
         {},
         {"track 1 holds a delta time that would put its next sound 1 h 31 min after the rest of the song"}},
        // A rest of 11 minutes in one part that lands within another's is the music.
        {"LongRestWithinTheSongIsKept",
         Header(1, 2, Ppq) + Track(At(0, NoteOn) + At(96 * 1400, NoteOff) + At(0, Eot)) +
             Track(At(0, {0x91, 0x40, 0x64}) + At(96, {0x81, 0x40, 0}) + At(96 * 1299, {0x91, 0x40, 0x64}) +
                   At(0, Eot)),
         {{0, 0x90, 0x3C, 0x64},
          {0, 0x91, 0x40, 0x64},
          {22050, 0x81, 0x40, 0},
          {22050 * 1300, 0x91, 0x40, 0x64},
          {22050 * 1400, 0x80, 0x3C, 0}},
         22050 * 1400},
        {"DamagedAndNothingButMetaLeftIsRefused",
         Format0 + Track(At(0, text) + At(0, {0x3C, 0x40})),
         {},
         0,
         "track 1 is damaged at byte 28: a data byte where a status byte was expected"},
        {"StraySystemBytesAreSkippedWithTheirDataBytes",
         Format0 +
             Track(At(0, {0xF1, 0x7F}) + At(0, NoteOn) + At(0, {0xF2, 0x01, 0x02}) + At(0, {0xF3, 0x05}) +
                   At(0, {0xF6}) + At(96, {0x3E, 0x64}) + At(0, {0xFE}) + At(0, NoteOff) + At(0, Eot)),
         {{0, 0x90, 0x3C, 0x64}, {22050, 0x90, 0x3E, 0x64}, {22050, 0x80, 0x3C, 0}},
         22050,
         {},
         {"the system message 0xF1 at byte 23", "0xF2 at byte 30", "0xF3", "0xF6", "0xFE at byte 42"}},
        {"StraySystemBytesDoNotFloodTheWarnings",
         Format0 + Track(strayFlood + At(0, NoteOn) + At(0, Eot)),
         {{0, 0x90, 0x3C, 0x64}},
         0,
         {},
         floodWarnings},
        {"UnterminatedSysexIsSentWhenTheTrackMovesOn",
         Format0 + Track(At(0, {0xF0, 0x04, 0x7E, 0x7F, 0x09, 0x01}) + At(96, NoteOn) + At(0, Eot)),
         {{0, 0xF0, 0, 0, {0x7E, 0x7F, 0x09, 0x01}}, {22050, 0x90, 0x3C, 0x64}},
         22050},
        {"UnterminatedSysexBeforeAnotherSysex",
         Format0 +
             Track(At(0, {0xF0, 0x02, 0x41, 0x10}) + At(0, {0xF0, 0x03, 0x7E, 0x01, 0xF7}) + At(0, Eot)),
         {{0, 0xF0, 0, 0, {0x41, 0x10}}, {0, 0xF0, 0, 0, {0x7E, 0x01}}},
         0},
        {"UnterminatedSysexAtTheEndOfTheTrack",
         Format0 + Track(At(0, NoteOn) + At(96, {0xF0, 0x03, 0x43, 0x10, 0x4C})),
         {{0, 0x90, 0x3C, 0x64}, {22050, 0xF0, 0, 0, {0x43, 0x10, 0x4C}}},
         22050},
        // 16 frames of 96 ticks: 1536 ticks a second.
        {"UnusualSmpteRateIsThatManyFramesPerSecond",
         Header(0, 1, 0xF060) + Track(At(0, Tempo(1000000)) + At(1536, NoteOn) + At(0, Eot)),
         {{44100, 0x90, 0x3C, 0x64}},
         44100},
    };
}

class ParseMidiTest : public ::testing::TestWithParam<Case>
{
};

// Cases with an error text must be refused with a MidiFileError holding that text. Cases without
// one must give exactly the listed warnings, events and end sample.
TEST_P(ParseMidiTest, ReadsOrRefuses)
{
    const Case& c = GetParam();
    if (!c.error.empty()) {
        try {
            // FAIL only runs if ParseMidi returns; an exception of any other type leaves the test
            // and fails it.
            ParseMidi(c.file);
            FAIL() << "accepted; expected: " << c.error;
        } catch (const MidiFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
        return;
    }
    const MidiSong song = ParseMidi(c.file);
    // Asserted before indexing so a count mismatch cannot read past either list; the first warning
    // is printed to show what was said instead.
    ASSERT_EQ(song.warnings.size(), c.warnings.size()) << (song.warnings.empty() ? "" : song.warnings[0]);
    for (std::size_t i = 0; i < c.warnings.size(); ++i)
        EXPECT_NE(song.warnings[i].find(c.warnings[i]), std::string::npos) << song.warnings[i];
    ASSERT_EQ(song.events.size(), c.events.size());
    for (std::size_t i = 0; i < c.events.size(); ++i) {
        const MidiEvent& got = song.events[i];
        const Expected& want = c.events[i];
        SCOPED_TRACE("event " + std::to_string(i));
        EXPECT_EQ(got.sample, want.sample);
        EXPECT_EQ(got.status, want.status);
        EXPECT_EQ(got.data1, want.data1);
        EXPECT_EQ(got.data2, want.data2);
        // A sysex body lives in the song's shared sysexData at the event's offset and length. The
        // bound is checked in 64 bits first, so the slice below cannot run past the buffer.
        if (got.status == 0xF0) {
            ASSERT_LE(std::uint64_t{got.sysexOffset} + got.sysexLength, song.sysexData.size());
            const Bytes body(song.sysexData.begin() + got.sysexOffset,
                             song.sysexData.begin() + got.sysexOffset + got.sysexLength);
            EXPECT_EQ(body, want.sysex);
        }
    }
    EXPECT_EQ(song.endSample, c.endSample);
}

// Both tables instantiate the same test; case names become test names and must be unique within
// each table.
INSTANTIATE_TEST_SUITE_P(Files, ParseMidiTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Lenient, ParseMidiTest, ::testing::ValuesIn(LenientCases()),
                         [](const auto& info) { return info.param.name; });

// Five minutes of beats with a tempo event on each: a reader that rounds per tempo segment or per tick drifts
// by hundreds of samples; the notes must stay within 1 ms of their ideal times.
TEST(ParseMidiTiming, TempoOnEveryBeatDoesNotDrift)
{
    constexpr int Beats = 1500;
    constexpr std::uint16_t Division = 480;
    Bytes body;
    std::vector<long double> ideal; // seconds
    long double seconds = 0;
    for (int beat = 0; beat < Beats; ++beat) {
        // Each beat is 480 ticks, one quarter, so its length in seconds is just its tempo in
        // microseconds over 1e6. Over 1500 beats the total is 750 × 0.400044 = 300.033 s.
        const std::uint32_t tempo = beat % 2 ? 200033 : 200011; // samples per beat end in .45 and .49
        // The first tempo and note sit at tick 0; each later pair lies one quarter after the last,
        // so every note starts exactly where a tempo change takes effect.
        body = body + At(beat == 0 ? 0 : Division, Tempo(tempo)) + At(0, NoteOn);
        ideal.push_back(seconds);
        seconds += tempo / 1e6L;
    }
    // End of Track one quarter after the last note, at the last tempo, makes the expected end
    // equal the full accumulated seconds.
    body = body + At(Division, Eot);
    const MidiSong song = ParseMidi(Header(0, 1, Division) + Track(body));
    ASSERT_EQ(song.events.size(), ideal.size());
    EXPECT_GT(seconds, 299.0L);
    // 44 samples at 44100 Hz is just under 1 ms; the ideal times come from the exact long double
    // sum, not from rounding per beat.
    for (std::size_t i = 0; i < ideal.size(); ++i)
        ASSERT_LE(std::fabs(song.events[i].sample - ideal[i] * 44100), 44.0L) << "beat " << i;
    EXPECT_LE(std::fabs(song.endSample - seconds * 44100), 44.0L);
}

// Returns the refusal text, or "(accepted)" when reading succeeds, so a wrong outcome still shows
// up in the comparison message.
std::string ReadError(const std::string& path)
{
    try {
        ReadMidiFile(path);
    } catch (const MidiFileError& e) {
        return e.what();
    }
    return "(accepted)";
}

// Builds a temporary folder holding a FIFO and a valid one-note file, then reads a missing path,
// the FIFO, the folder itself and the file. A plain open of a FIFO for reading waits for a writer,
// so a reader that opened it that way would hang the test.
TEST(ReadMidiFileTest, NamesThePathAndNeverBlocks)
{
    std::string dirTemplate = ::testing::TempDir() + "midi_file_XXXXXX";
    ASSERT_NE(::mkdtemp(dirTemplate.data()), nullptr);
    const std::string dir = dirTemplate;
    const std::string missing = dir + "/missing.mid";
    const std::string fifo = dir + "/pipe.mid";
    const std::string song = dir + "/song.mid";
    // Mode 0600: only the owner may read or write the pipe.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
    const Bytes bytes = Format0 + Track(At(0, NoteOn) + At(96, NoteOff) + At(0, Eot));
    FILE* out = std::fopen(song.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);

    // For a missing file, the message is the path, then a fixed text, then the system's own
    // wording for ENOENT.
    EXPECT_EQ(ReadError(missing), missing + ": the file cannot be read (" + std::strerror(ENOENT) + ")");
    // Only the leading path is fixed for the FIFO; rfind at position 0 tests that the message
    // starts with it.
    EXPECT_EQ(ReadError(fifo).rfind(fifo + ": ", 0), 0u) << ReadError(fifo);
    EXPECT_NE(ReadError(dir).find("folder"), std::string::npos);
    EXPECT_EQ(ReadMidiFile(song).events.size(), 2u);

    ::unlink(song.c_str());
    ::unlink(fifo.c_str());
    ::rmdir(dir.c_str());
}

// ---- what the reader finds beyond the notes: loop points, text times, ports ----------------------------

Bytes Cc(std::uint8_t controller)
{
    // Controller change on the first channel with value 0; the controller number alone is what the
    // loop cases vary.
    return {0xB0, controller, 0x00};
}
Bytes Marker(const std::string& text)
{
    // The length is written as a single byte, which is a valid variable-length number only for
    // text under 128 bytes.
    return Bytes{0xFF, 0x06, static_cast<std::uint8_t>(text.size())} + Text(text);
}

struct LoopCase
{
    std::string name;
    Bytes events; // one track: a note of four quarters follows the last of these
    // Expected loop start and end in sample frames, or nothing when the song marks no loop.
    std::optional<std::pair<std::int64_t, std::int64_t>> loop;
};

void PrintTo(const LoopCase& c, std::ostream* os)
{
    *os << c.name;
}

class LoopPointsTest : public testing::TestWithParam<LoopCase>
{
};

TEST_P(LoopPointsTest, FindsTheFirstConventionTheSongFollows)
{
    // A quarter is 22050 frames.
    const Bytes file = Format0 + Track(GetParam().events + At(0, NoteOn) + At(4 * Ppq, NoteOff) + At(0, Eot));
    // Every song ends with a four-quarter note after the case's events, so a loop with no end runs
    // to the song's end. For example, a start at 22050 gives an end of 22050 + 4 × 22050 = 110250.
    const auto loop = FindLoopPoints(ParseMidi(file));
    ASSERT_EQ(loop.has_value(), GetParam().loop.has_value());
    if (loop) {
        EXPECT_EQ(loop->start, GetParam().loop->first);
        EXPECT_EQ(loop->end, GetParam().loop->second);
    }
}

// Loop markers match in any case and win over controllers. A 116/117 pair and a 110/111 pair each
// give a loop. 116 alone gives none, while 111 alone loops to the end.
INSTANTIATE_TEST_SUITE_P(
    Table, LoopPointsTest,
    testing::Values(
        LoopCase{"None", {}, std::nullopt},
        LoopCase{"MarkersAnyCase", At(96, Marker("LOOPSTART")) + At(96, Marker("loopend")), {{22050, 44100}}},
        LoopCase{"MarkerStartAloneLoopsToTheEnd", At(96, Marker("loopStart")), {{22050, 110250}}},
        LoopCase{"MarkersWinOverControllers",
                 At(0, Cc(111)) + At(96, Marker("loopStart")) + At(96, Marker("loopEnd")),
                 {{22050, 44100}}},
        LoopCase{"Emidi", At(96, Cc(116)) + At(96, Cc(117)), {{22050, 44100}}},
        LoopCase{"EmidiStartAloneIsNoLoop", At(96, Cc(116)), std::nullopt},
        LoopCase{"Descent", At(96, Cc(110)) + At(96, Cc(111)), {{22050, 44100}}},
        LoopCase{"RpgMakerLoopsToTheEnd", At(96, Cc(111)), {{22050, 110250}}}),
    [](const auto& info) { return info.param.name; });

TEST(ParseMidiTexts, TextEventsKeepTheirTimeOnTheTempoMap)
{
    const Bytes lyric{0xFF, 0x05, 0x02, 'l', 'a'};
    // 120 BPM for a quarter, then 60 BPM: the second lyric is a quarter of each later.
    const Bytes file =
        Format0 + Track(At(0, lyric) + At(96, Tempo(1000000)) + At(0, lyric) + At(96, lyric) + At(0, Eot));
    const MidiSong song = ParseMidi(file);
    // The first lyric is at 0. The second sits at 96 ticks at 120 BPM, 22050, alongside the tempo
    // change. The third is 96 ticks later at 60 BPM: 22050 + 44100.
    ASSERT_EQ(song.texts.size(), 3u);
    EXPECT_EQ(song.texts[0].sample, 0);
    EXPECT_EQ(song.texts[1].sample, 22050);
    EXPECT_EQ(song.texts[2].sample, 22050 + 44100);
}

// Track 1 chooses port 2 by meta event, track 2 by device name, and track 3 has neither and stays
// on port 0. Used ports are renumbered in ascending order, 0 → 0, 2 → 1, 3 → 2, and the three
// notes at tick 0 come out in track order.
TEST(ParseMidiPorts, PortMetaAndDeviceNamesPutTracksOnPortsNumberedFromZero)
{
    const Bytes port2{0xFF, 0x21, 0x01, 0x02};
    const Bytes deviceD = Bytes{0xFF, 0x09, 0x01} + Text("D");
    const Bytes otherDevice = Bytes{0xFF, 0x09, 0x05} + Text("Synth");
    const Bytes file = Header(1, 3, Ppq) + Track(At(0, port2) + At(0, NoteOn) + At(0, Eot)) +
                       Track(At(0, deviceD) + At(0, otherDevice) + At(0, NoteOn) + At(0, Eot)) +
                       Track(At(0, NoteOn) + At(0, Eot));
    const MidiSong song = ParseMidi(file);
    ASSERT_EQ(song.events.size(), 3u);
    EXPECT_EQ(song.ports, 3); // ports 0, 2 and 3 (D) are used
    EXPECT_EQ(song.events[0].port, 1);
    EXPECT_EQ(song.events[1].port, 2);
    EXPECT_EQ(song.events[2].port, 0);

    // A song that uses only port 2 has that port renumbered to 0 and reports a single port.
    const MidiSong onePort = ParseMidi(Format0 + Track(At(0, port2) + At(0, NoteOn) + At(0, Eot)));
    EXPECT_EQ(onePort.ports, 1);
    EXPECT_EQ(onePort.events[0].port, 0);
}

} // namespace
