#include "TempoMap.h"

#include <algorithm>

namespace quenbrook::smf {
namespace {

MidiEvent ToMidiEvent(const TrackEvent& event, std::int64_t sample, std::size_t trackIndex)
{
    return MidiEvent{.sample = sample,
                     .status = event.status,
                     .data1 = event.data1,
                     .data2 = event.data2,
                     .sysexOffset = event.sysexOffset,
                     .sysexLength = event.sysexLength,
                     .port = event.port,
                     .track = static_cast<std::uint16_t>(std::min<std::size_t>(trackIndex + 1, 0xFFFF))};
}

// Tempo changes steer the clock and are not passed on; text events only learn their time.
void PlaceEvent(const TrackEvent& event, std::size_t trackIndex, TempoClock& clock,
                const SampleClock& samples, MidiSong& song)
{
    if (event.status == TempoMarker) {
        clock.setTempo(event.tick, event.tempo);
    } else if (event.status == TextMarker) {
        song.texts[event.sysexOffset].sample = samples.toSample(clock.at(event.tick));
    } else {
        song.events.push_back(ToMidiEvent(event, samples.toSample(clock.at(event.tick)), trackIndex));
    }
}

} // namespace

TimeBase ReadDivision(std::uint16_t division)
{
    if ((division & 0x8000) == 0) {
        if (division == 0)
            throw MidiFileError("the time division is 0");
        // One unit is a microsecond-tick: ticks x microseconds per quarter, over ticks per quarter.
        return TimeBase{.unitsPerSecond = std::uint64_t{division} * 1000000};
    }
    const int framesPerSecond = 256 - (division >> 8); // the high byte is negative
    const std::uint64_t ticksPerFrame = division & 0xFF;
    if (ticksPerFrame == 0)
        throw MidiFileError("the time division is 0");
    switch (framesPerSecond) {
    case 24:
    case 25:
    case 30:
        return TimeBase{
            .smpte = true, .unitsPerSecond = framesPerSecond * ticksPerFrame, .unitsPerSmpteTick = 1};
    case 29: // 29.97 frames per second, drop-frame
        return TimeBase{.smpte = true, .unitsPerSecond = 30000 * ticksPerFrame, .unitsPerSmpteTick = 1001};
    default:
        // Not a rate of any film or video standard, but the intent is plain and players play it: taken as
        // that many frames per second.
        return TimeBase{
            .smpte = true, .unitsPerSecond = framesPerSecond * ticksPerFrame, .unitsPerSmpteTick = 1};
    }
}

// Formats 0 and 1: all tracks on one tempo map; at equal ticks, track order then order within the track.
// Each track is in tick order already, so a merge keyed on (tick, track) gives that order without copying
// and sorting every event of a large file.
void PlaceSimultaneous(const std::vector<Track>& tracks, const TimeBase& base, const SampleClock& samples,
                       MidiSong& song)
{
    struct Cursor
    {
        std::uint64_t tick;
        std::size_t track;
        std::size_t next;
    };
    const auto later = [](const Cursor& a, const Cursor& b) {
        return a.tick != b.tick ? a.tick > b.tick : a.track > b.track;
    };
    std::vector<Cursor> heap;
    std::uint64_t endTick = 0;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        endTick = std::max(endTick, tracks[i].endTick);
        if (!tracks[i].events.empty())
            heap.push_back(Cursor{tracks[i].events.front().tick, i, 0});
    }
    std::make_heap(heap.begin(), heap.end(), later);
    TempoClock clock(base, 0);
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), later);
        Cursor& cursor = heap.back();
        const std::vector<TrackEvent>& events = tracks[cursor.track].events;
        PlaceEvent(events[cursor.next], cursor.track, clock, samples, song);
        if (++cursor.next < events.size()) {
            cursor.tick = events[cursor.next].tick;
            std::push_heap(heap.begin(), heap.end(), later);
        } else {
            heap.pop_back();
        }
    }
    song.endSample = samples.toSample(clock.at(endTick));
}

// Format 2: each track starts where the previous one ended, at 120 BPM until its own tempo says otherwise.
void PlaceSequential(const std::vector<Track>& tracks, const TimeBase& base, const SampleClock& samples,
                     MidiSong& song)
{
    Units trackStart = 0;
    for (std::size_t index = 0; index < tracks.size(); ++index) {
        const Track& track = tracks[index];
        TempoClock clock(base, trackStart);
        for (const TrackEvent& event : track.events)
            PlaceEvent(event, index, clock, samples, song);
        trackStart = clock.at(track.endTick);
        samples.toSample(trackStart); // refuses an overlong song before the next start can grow further
    }
    song.endSample = samples.toSample(trackStart);
}

// Sized up front: on the largest files a growing vector would briefly hold twice the events.
std::size_t CountPlayable(const std::vector<Track>& tracks)
{
    std::size_t count = 0;
    for (const Track& track : tracks)
        count += static_cast<std::size_t>(
            std::count_if(track.events.begin(), track.events.end(),
                          [](const TrackEvent& e) { return e.status < TextMarker; }));
    return count;
}

} // namespace quenbrook::smf
