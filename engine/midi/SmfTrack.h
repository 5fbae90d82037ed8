#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The parts of the MIDI reader (track parser, tempo map, damage repair, container) hand each other tracks
// as read, still on their tick clocks.
namespace quenbrook::smf {

inline constexpr std::uint8_t SysexStart = 0xF0;
inline constexpr std::uint8_t TempoMarker = 0xFF; // TrackEvent::status of a tempo change
inline constexpr std::uint8_t TextMarker =
    0xFE; // TrackEvent::status of a text event; sysexOffset is its index

// An event as found in a track, still on the track's tick clock.
struct TrackEvent
{
    std::uint64_t tick = 0;
    std::uint32_t tempo = 0; // microseconds per quarter, for a tempo change
    std::uint32_t sysexOffset = 0;
    std::uint32_t sysexLength = 0;
    std::uint8_t status = 0; // channel status, SysexStart, or TempoMarker
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;
    std::uint8_t port = 0;
};

// Where one event of a track began, for taking back the events read just before damage.
struct EventMark
{
    std::size_t offset = 0;       // byte of its delta time
    std::uint64_t tickBefore = 0; // the track's time before its delta
    std::uint64_t tick = 0;       // its own time
    std::size_t eventsBefore = 0; // Track::events' size before it
};

struct Track
{
    std::vector<TrackEvent> events; // channel messages, complete sysex messages and tempo changes
    std::uint64_t endTick = 0;      // tick of the last event of any kind, End of Track included
    bool hasEvents = false;
    std::optional<std::string> damage; // why the track was read only up to some byte
    bool cutOff = false;               // damaged or cut short
    // In a track that was cut off: the last events read before that, oldest first.
    std::vector<EventMark> lastEvents;
    // In a track that was cut off: the last channel message read with a status byte of its own.
    std::uint64_t lastStatusTick = 0;
    std::size_t lastStatusOffset = 0;
};

// How far back from damage an event can be and still count as part of it.
inline constexpr std::size_t EventsBeforeDamage = 32;

} // namespace quenbrook::smf
