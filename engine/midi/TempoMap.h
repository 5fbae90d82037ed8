#pragma once

#include "MidiFile.h"
#include "SmfTrack.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace quenbrook::smf {

using Units = unsigned __int128;

inline constexpr std::uint32_t DefaultTempo = 500000; // microseconds per quarter note: 120 BPM
inline constexpr std::uint64_t LongestSongSeconds = 24 * 60 * 60;

// How ticks become time. Times are kept exactly as integers in `unitsPerSecond` units.
struct TimeBase
{
    bool smpte = false;
    std::uint64_t unitsPerSecond = 0;
    std::uint64_t unitsPerSmpteTick = 0;
};

// The time base the header's division gives; throws MidiFileError for one that means nothing.
TimeBase ReadDivision(std::uint16_t division);

// Exact time of a tick on one tempo map, without accumulated rounding.
class TempoClock
{
  public:
    TempoClock(const TimeBase& base, Units origin) : base_(base), segmentStart_(origin) {}

    Units at(std::uint64_t tick) const
    {
        if (base_.smpte)
            return segmentStart_ + Units{tick} * base_.unitsPerSmpteTick;
        return segmentStart_ + Units{tick - segmentTick_} * tempo_;
    }

    void setTempo(std::uint64_t tick, std::uint32_t tempo)
    {
        if (base_.smpte)
            return; // SMPTE time is absolute
        segmentStart_ = at(tick);
        segmentTick_ = tick;
        tempo_ = tempo;
    }

  private:
    TimeBase base_;
    Units segmentStart_ = 0;
    std::uint64_t segmentTick_ = 0;
    std::uint32_t tempo_ = DefaultTempo;
};

class SampleClock
{
  public:
    SampleClock(const TimeBase& base, int sampleRate)
        : unitsPerSecond_(base.unitsPerSecond), sampleRate_(static_cast<std::uint64_t>(sampleRate)),
          limit_(Units{base.unitsPerSecond} * LongestSongSeconds)
    {
    }

    std::int64_t toSample(Units time) const
    {
        if (time > limit_)
            throw MidiFileError("the song would play for more than 24 hours");
        return static_cast<std::int64_t>((time * sampleRate_ + unitsPerSecond_ / 2) / unitsPerSecond_);
    }

  private:
    Units unitsPerSecond_;
    Units sampleRate_;
    Units limit_;
};

// The song's tempo changes in playing order, for telling the time of a tick before the events are placed.
class TempoMap
{
  public:
    TempoMap(std::span<const Track> tracks, const TimeBase& base) : base_(base)
    {
        for (const Track& track : tracks)
            for (const TrackEvent& event : track.events)
                if (event.status == TempoMarker)
                    changes_.emplace_back(event.tick, event.tempo);
        std::stable_sort(changes_.begin(), changes_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }

    Units at(std::uint64_t tick) const
    {
        TempoClock clock(base_, 0);
        for (const auto& [changeTick, tempo] : changes_) {
            if (changeTick >= tick)
                break;
            clock.setTempo(changeTick, tempo);
        }
        return clock.at(tick);
    }

    std::uint64_t unitsPerSecond() const { return base_.unitsPerSecond; }
    const TimeBase& base() const { return base_; }
    const std::vector<std::pair<std::uint64_t, std::uint32_t>>& changes() const { return changes_; }

  private:
    TimeBase base_;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> changes_;
};

// Formats 0 and 1: every track on one tempo map, the events merged in playing order into `song`.
void PlaceSimultaneous(const std::vector<Track>& tracks, const TimeBase& base, const SampleClock& samples,
                       MidiSong& song);
// Format 2: each track starts where the previous one ended.
void PlaceSequential(const std::vector<Track>& tracks, const TimeBase& base, const SampleClock& samples,
                     MidiSong& song);
// The events the placing passes on (tempo changes and texts are not among them).
std::size_t CountPlayable(const std::vector<Track>& tracks);

} // namespace quenbrook::smf
