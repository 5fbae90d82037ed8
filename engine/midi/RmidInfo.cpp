#include "RmidInfo.h"

#include <algorithm>
#include <string_view>

namespace quenbrook {
namespace {

bool Is(std::span<const std::uint8_t> bytes, std::string_view tag)
{
    return bytes.size() >= tag.size() &&
           std::equal(tag.begin(), tag.end(), bytes.begin(),
                      [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}

std::uint32_t Le32(std::span<const std::uint8_t> at)
{
    return at[0] | at[1] << 8 | at[2] << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

// INFO strings are NUL-terminated, and often padded with more NULs.
std::string ZString(std::span<const std::uint8_t> body)
{
    const auto end = std::find(body.begin(), body.end(), std::uint8_t{0});
    return std::string(body.begin(), end);
}

std::string* FieldFor(std::span<const std::uint8_t> id, RmidInfo& info)
{
    if (Is(id, "INAM"))
        return &info.title;
    if (Is(id, "IART"))
        return &info.artist;
    if (Is(id, "IPRD"))
        return &info.album;
    if (Is(id, "ICOP"))
        return &info.copyright;
    if (Is(id, "IGNR"))
        return &info.genre;
    if (Is(id, "ICMT"))
        return &info.comment;
    if (Is(id, "IENC") || Is(id, "MENC"))
        return &info.encoding;
    return nullptr;
}

// Sub-chunks as far as they are whole; the first of each kind counts.
void ReadInfoList(std::span<const std::uint8_t> list, RmidInfo& info)
{
    while (list.size() >= 8) {
        const auto id = list.first(4);
        const std::size_t length = std::min<std::size_t>(Le32(list.subspan(4, 4)), list.size() - 8);
        std::string* field = FieldFor(id, info);
        if (field != nullptr && field->empty())
            *field = ZString(list.subspan(8, length));
        list = list.subspan(std::min(list.size(), 8 + length + length % 2));
    }
}

} // namespace

void ReadRmidChunk(std::span<const std::uint8_t> name, std::span<const std::uint8_t> body, MidiSong& song)
{
    if (Is(name, "LIST") && Is(body, "INFO")) {
        ReadInfoList(body.subspan(4), song.rmidInfo);
    } else if (Is(name, "RIFF") && Is(body, "sfbk") && song.embeddedSoundFont.empty()) {
        // Given back its RIFF header, the form is a SoundFont file as FluidSynth's loader reads one.
        const auto size = static_cast<std::uint32_t>(body.size());
        song.embeddedSoundFont = {'R',
                                  'I',
                                  'F',
                                  'F',
                                  static_cast<std::uint8_t>(size),
                                  static_cast<std::uint8_t>(size >> 8),
                                  static_cast<std::uint8_t>(size >> 16),
                                  static_cast<std::uint8_t>(size >> 24)};
        song.embeddedSoundFont.insert(song.embeddedSoundFont.end(), body.begin(), body.end());
    } else if (Is(name, "RIFF") && Is(body, "DLS ")) {
        song.warnings.push_back("the RMID file carries a DLS instrument bank, which cannot be played; the "
                                "SoundFont renders the song");
    }
}

} // namespace quenbrook
