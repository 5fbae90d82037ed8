#include "SongParts.h"

#include "EastAsianText.h"
#include "GeneralMidiNames.h"
#include "MidiTextEncoding.h"
#include "PlaceholderNames.h"

#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace quenbrook {
namespace {

constexpr std::uint8_t TrackNameText = 0x03;
constexpr int DrumChannel = 9;

// A track name as one line of UTF-8: control characters become blanks, runs of blanks one, none around.
std::string NameLine(std::string_view bytes, std::optional<EastAsianEncoding> encoding)
{
    std::optional<std::string> eastAsian;
    if (encoding)
        eastAsian = DecodeEastAsian(bytes, *encoding);
    const std::string utf8 = eastAsian ? *eastAsian : MidiTextToUtf8(bytes);
    std::string line;
    for (const char c : utf8) {
        const bool blank = static_cast<unsigned char>(c) < 0x20 || c == ' ' || c == 0x7F;
        if (!blank)
            line += c;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

// The first name each track gives itself, decoded as the song's other texts are.
std::map<int, std::string> TrackNames(const std::vector<MidiText>& texts)
{
    std::vector<std::string_view> allBytes;
    for (const MidiText& text : texts)
        allBytes.emplace_back(text.bytes);
    const std::optional<EastAsianEncoding> encoding = DetectEastAsianEncoding(allBytes);
    std::map<int, std::string> names;
    for (const MidiText& text : texts)
        if (text.type == TrackNameText && !names.count(text.track))
            names.emplace(text.track, NameLine(text.bytes, encoding));
    return names;
}

struct ChannelNotes
{
    int programNow = 0;
    std::optional<int> firstProgram; // in effect at the first note
    std::map<int, std::size_t> notesByTrack;
    std::size_t notes = 0;
};

} // namespace

std::vector<SongPart> SongParts(const MidiSong& song)
{
    std::map<int, ChannelNotes> channels;
    std::map<int, std::set<int>> channelsByTrack; // the channels each track plays notes on
    for (const MidiEvent& event : song.events) {
        const int kind = event.status & 0xF0;
        if (event.status < 0x80 || event.status >= 0xF0)
            continue;
        const int channel = event.port * 16 + (event.status & 0x0F);
        if (kind == 0xC0) {
            channels[channel].programNow = event.data1 & 0x7F;
        } else if (kind == 0x90 && event.data2 > 0) {
            ChannelNotes& notes = channels[channel];
            if (!notes.firstProgram)
                notes.firstProgram = notes.programNow;
            ++notes.notes;
            ++notes.notesByTrack[event.track];
            channelsByTrack[event.track].insert(channel);
        }
    }

    const std::map<int, std::string> trackNames = TrackNames(song.texts);
    std::vector<SongPart> parts;
    for (const auto& [channel, notes] : channels) {
        if (notes.notes == 0)
            continue;
        SongPart part;
        part.channel = channel;
        part.drums = channel % 16 == DrumChannel;
        part.program = notes.firstProgram.value_or(0);
        part.notes = notes.notes;
        std::size_t most = 0;
        for (const auto& [track, count] : notes.notesByTrack)
            if (count > most) {
                most = count;
                part.ownerTrack = track;
            }
        // The first track's name is the song's title, and a track that plays several channels (every track of
        // a format 0 file) names none of them: its name is the song's or the ensemble's.
        if (const auto name = trackNames.find(part.ownerTrack);
            part.ownerTrack > 1 && name != trackNames.end() && channelsByTrack[part.ownerTrack].size() == 1 &&
            !IsSequencerPlaceholderName(name->second)) {
            part.name = name->second;
            part.trackNamed = true;
        } else if (part.drums) {
            part.name = "Drums";
        } else {
            part.name = std::string(GeneralMidiProgramName(part.program));
        }
        parts.push_back(std::move(part));
    }
    return parts;
}

} // namespace quenbrook
