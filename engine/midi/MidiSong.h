#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the MIDI reader makes of a file: a song's events on the sample clock, its texts and what an RMID
// wrapper adds.
namespace quenbrook {

// One event of a song, placed on the output's sample clock.
struct MidiEvent
{
    std::int64_t sample = 0; // frame at which the event takes effect
    std::uint8_t status = 0; // 0x80..0xEF: channel message; 0xF0: system exclusive
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;
    std::uint32_t sysexOffset = 0; // for 0xF0: the message body in MidiSong::sysexData, without F0 and F7
    std::uint32_t sysexLength = 0;
    std::uint8_t port = 0; // MIDI port (cable) of the track: the synthesizer's channel is 16 x port + channel
    std::uint16_t track =
        0; // the file's track it came from, 1 for the first; 0 for events made up in playing
};

// A text meta event (types 0x01..0x07: text, copyright, sequence/track name, instrument, lyric, marker, cue
// point) as the file holds it: MIDI text has no declared encoding, so the bytes are kept undecoded.
struct MidiText
{
    int track = 0; // 1 for the file's first track
    std::uint8_t type = 0;
    std::string bytes;
    std::int64_t sample = 0; // when it comes, on the same clock as the events
};

// The last part of a song fading to silence: gain 1 at `start`, 0 at `end`, where the song ends.
struct FadeOut
{
    std::int64_t start = 0;
    std::int64_t end = 0;
};

// The stretch a game engine repeats, in frames of the song as rendered.
struct MarkedLoop
{
    std::int64_t start = 0;
    std::int64_t length = 0;
};

// What an RMID file says about its song in its INFO list, as the bytes stand; `encoding` is the declared
// text encoding (IENC or MENC), empty when none is declared.
struct RmidInfo
{
    std::string title, artist, album, copyright, genre, comment;
    std::string encoding;
};

struct MidiSong
{
    std::vector<MidiEvent> events; // in playing order
    std::vector<std::uint8_t> sysexData;
    std::int64_t endSample = 0;  // the later of the last event and the last End of Track
    std::vector<MidiText> texts; // in file order
    int ports = 1;               // MIDI ports the events address (see MidiEvent::port)
    std::optional<FadeOut> fadeOut;
    std::optional<MarkedLoop> markedLoop; // laid out for a game engine (LayOutGameLoop)
    RmidInfo rmidInfo;
    std::vector<std::uint8_t> embeddedSoundFont; // an RMID's "sfbk" RIFF form, whole; empty when none
    // How much quieter (dB) each synthesizer channel plays in a mix of the parts; empty: as written.
    std::vector<double> channelCutsDb;
    // What the reader skipped to play the rest of the song, for a person to read.
    std::vector<std::string> warnings;
};

} // namespace quenbrook
