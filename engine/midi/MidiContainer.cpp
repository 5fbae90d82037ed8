#include "MidiContainer.h"

#include "ByteReader.h"
#include "DamageRepair.h"
#include "MidiFile.h"
#include "MidiPorts.h"
#include "RmidInfo.h"
#include "TempoMap.h"
#include "TrackParser.h"
#include "WarningList.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quenbrook::smf {
namespace {

bool IsTag(std::span<const std::uint8_t> bytes, std::string_view tag)
{
    return bytes.size() == tag.size() &&
           std::equal(bytes.begin(), bytes.end(), tag.begin(),
                      [](auto b, auto c) { return b == static_cast<std::uint8_t>(c); });
}

struct SmfHeader
{
    std::uint16_t format = 0;
    std::uint16_t trackCount = 0;
    TimeBase timeBase;
};

SmfHeader ReadHeader(ByteReader& in)
{
    if (!in.consumeTag("MThd"))
        throw MidiFileError("not a MIDI file");
    const auto length = in.u32be();
    if (!length || in.remaining() < 6)
        throw MidiFileError("the MIDI header is cut short");
    if (*length < 6)
        throw MidiFileError("the MIDI header is too short");
    SmfHeader header;
    header.format = *in.u16be();
    header.trackCount = *in.u16be();
    const std::uint16_t division = *in.u16be();
    if (header.format > 2)
        throw MidiFileError("the MIDI format " + std::to_string(header.format) + " is not supported");
    header.timeBase = ReadDivision(division);
    in.upTo(*length - 6);
    return header;
}

// The MTrk chunks the header declares, as far as they are present; other chunks are skipped. Some sequencers
// store their own data in an MTrk chunk after the declared ones, which is not made of events: players stop at
// the declared count, and so does this reader.
std::vector<Track> ReadTracks(ByteReader& in, std::uint16_t trackCount, MidiSong& song, WarningList& warnings)
{
    std::vector<Track> tracks;
    while (in.remaining() >= 8 && tracks.size() < trackCount) {
        const auto name = *in.bytes(4);
        const std::uint32_t length = *in.u32be();
        const std::size_t origin = in.offset();
        const auto body = in.upTo(length);
        if (IsTag(name, "MTrk"))
            tracks.push_back(ParseTrack(ByteReader(body, origin), static_cast<int>(tracks.size()) + 1,
                                        song.sysexData, song.texts, warnings));
    }
    return tracks;
}

MidiSong ParseSmf(ByteReader in, int sampleRate)
{
    const SmfHeader header = ReadHeader(in);
    MidiSong song;
    std::vector<Track> tracks;
    {
        WarningList warnings(song.warnings);
        tracks = ReadTracks(in, header.trackCount, song, warnings);
        // Format 2's tracks are songs of their own, one after another: no track is past another.
        if (header.format != 2)
            DropEventsThrownPastTheSong(tracks, header.timeBase, warnings);
        DropAbsurdDeltas(tracks, header.timeBase, header.format != 2, warnings);
    }
    if (tracks.empty())
        throw MidiFileError(header.trackCount == 0 ? "the file holds no track (its header declares none)"
                                                   : "the file holds no track");
    RequireSomethingPlayable(tracks);
    const SampleClock samples(header.timeBase, sampleRate);
    song.events.reserve(CountPlayable(tracks));
    if (header.format == 2)
        PlaceSequential(tracks, header.timeBase, samples, song);
    else
        PlaceSimultaneous(tracks, header.timeBase, samples, song);
    CompactPorts(song);
    return song;
}

// RIFF "RMID": the Standard MIDI File is the "data" chunk; an INFO list and an embedded SoundFont may come
// before or after it.
MidiSong ParseRmid(ByteReader in, int sampleRate)
{
    in.upTo(8); // "RIFF" and a size that is often wrong: the chunks present are what counts
    if (!in.consumeTag("RMID"))
        throw MidiFileError("not a MIDI file (a RIFF file of another kind)");
    std::optional<MidiSong> song;
    std::vector<std::pair<std::span<const std::uint8_t>, std::span<const std::uint8_t>>> others;
    while (in.remaining() >= 8) {
        const auto name = *in.bytes(4);
        const std::uint32_t length = *in.u32le();
        const std::size_t origin = in.offset();
        const auto body = in.upTo(length);
        if (IsTag(name, "data") && !song)
            song = ParseSmf(ByteReader(body, origin), sampleRate);
        else
            others.emplace_back(name, body);
        in.upTo(length % 2); // chunks are padded to an even length
    }
    if (!song)
        throw MidiFileError("the RMID file holds no MIDI data");
    for (const auto& [name, body] : others)
        ReadRmidChunk(name, body, *song);
    return std::move(*song);
}

} // namespace

MidiSong ParseMidiContainer(std::span<const std::uint8_t> bytes, int sampleRate)
{
    ByteReader in(bytes);
    if (bytes.size() >= 4 && IsTag(bytes.first(4), "RIFF"))
        return ParseRmid(in, sampleRate);
    return ParseSmf(in, sampleRate);
}

} // namespace quenbrook::smf
