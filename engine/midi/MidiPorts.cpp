#include "MidiPorts.h"

#include "MidiFile.h"

#include <algorithm>
#include <array>
#include <string>

namespace quenbrook {
namespace {

constexpr std::uint8_t MetaDeviceName = 0x09;
constexpr std::uint8_t MetaPort = 0x21;

// Lower-case ASCII with blanks and NUL padding trimmed at both ends.
std::string Normalised(std::span<const std::uint8_t> body)
{
    std::string text(body.begin(), body.end());
    const auto blank = [](char c) { return c == ' ' || c == '\0' || c == '\t'; };
    while (!text.empty() && blank(text.back()))
        text.pop_back();
    std::size_t first = 0;
    while (first < text.size() && blank(text[first]))
        ++first;
    text.erase(0, first);
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Sequencers of the Sound Canvas era name their outputs "A" to "D" (the SC-88's inputs) or "Port 1" to
// "Port 4"; any other device name says nothing about a port.
std::optional<std::uint8_t> PortOfDeviceName(std::span<const std::uint8_t> body)
{
    const std::string name = Normalised(body);
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'd')
        return static_cast<std::uint8_t>(name[0] - 'a');
    if (name.size() == 6 && name.compare(0, 5, "port ") == 0 && name[5] >= '1' && name[5] <= '4')
        return static_cast<std::uint8_t>(name[5] - '1');
    return std::nullopt;
}

} // namespace

std::optional<std::uint8_t> PortOfMetaEvent(std::uint8_t type, std::span<const std::uint8_t> body)
{
    if (type == MetaPort && body.size() == 1 && body[0] < MaxPorts)
        return body[0];
    if (type == MetaDeviceName)
        return PortOfDeviceName(body);
    return std::nullopt;
}

void CompactPorts(MidiSong& song)
{
    std::array<bool, 256> used{};
    for (const MidiEvent& event : song.events)
        used[event.port] = true;
    std::array<std::uint8_t, 256> number{};
    int ports = 0;
    for (std::size_t port = 0; port < used.size(); ++port)
        if (used[port])
            number[port] = static_cast<std::uint8_t>(ports++);
    for (MidiEvent& event : song.events)
        event.port = number[event.port];
    song.ports = std::max(ports, 1);
}

} // namespace quenbrook
