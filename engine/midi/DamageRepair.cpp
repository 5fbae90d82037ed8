#include "DamageRepair.h"

#include "MidiFile.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>

namespace quenbrook::smf {
namespace {

// "2 h 5 min", "7 min 12 s", "42 s".
std::string Duration(std::uint64_t seconds)
{
    if (seconds >= 3600)
        return std::to_string(seconds / 3600) + " h " + std::to_string(seconds / 60 % 60) + " min";
    if (seconds >= 60)
        return std::to_string(seconds / 60) + " min " + std::to_string(seconds % 60) + " s";
    return std::to_string(seconds) + " s";
}

bool HoldsChannelMessages(const Track& track)
{
    return std::any_of(track.events.begin(), track.events.end(),
                       [](const TrackEvent& e) { return e.status < 0xF0; });
}

// A sounding event whose delta alone spans over ten minutes (see DropAbsurdDeltas).
struct AbsurdDelta
{
    std::size_t index; // of the event in its track
    Units before;      // time of the event before it
    Units at;          // its own time
    std::uint64_t beforeTick;
};

constexpr std::uint64_t AbsurdDeltaSeconds = 600;

// The first sounding event of the track whose delta alone spans the absurd, and the time of the track's
// last sound. Times in one walk over the events and the tempo changes.
std::pair<std::optional<AbsurdDelta>, std::optional<Units>> FindAbsurdDelta(const Track& track,
                                                                            const TempoMap& tempo)
{
    const Units absurd = Units{AbsurdDeltaSeconds} * tempo.unitsPerSecond();
    const auto& changes = tempo.changes();
    TempoClock clock(tempo.base(), 0);
    std::size_t change = 0;
    Units previous = 0;
    std::uint64_t previousTick = 0;
    std::optional<Units> lastSound;
    std::optional<AbsurdDelta> suspect;
    for (std::size_t i = 0; i < track.events.size(); ++i) {
        const TrackEvent& event = track.events[i];
        for (; change < changes.size() && changes[change].first < event.tick; ++change)
            clock.setTempo(changes[change].first, changes[change].second);
        const Units at = clock.at(event.tick);
        const bool sound = event.status < 0xF0;
        if (sound && i > 0 && at - previous > absurd && !suspect)
            suspect = AbsurdDelta{i, previous, at, previousTick};
        if (sound)
            lastSound = at;
        previous = at;
        previousTick = event.tick;
    }
    return {suspect, lastSound};
}

} // namespace

// Damage moves time. A flipped bit makes a delta swallow the status byte after it, or a wrong length makes
// the reader land inside an event: from there on the bytes are read out of step, data bytes pass for
// deltas and running-status messages, and the track runs on, far past the song, until a byte cannot be an
// event or the track ends mid-event. So in a track that is cut off like that:
// - an event among the last few before the damage whose own delta jumps more than a minute past the end of
//   every other track is taken as part of the damage and dropped, with everything after it;
// - where other tracks play, whatever lies more than a minute past the last of them is dropped too.
// Both are warned about. A track that ends properly is never cut: its time is what its author wrote.
void DropEventsThrownPastTheSong(std::vector<Track>& tracks, const TimeBase& base, WarningList& warnings)
{
    if (std::none_of(tracks.begin(), tracks.end(), [](const Track& t) { return t.cutOff; }))
        return;
    const TempoMap tempo(tracks, base);
    const Units jump = Units{60} * tempo.unitsPerSecond();
    const auto longerThanJump = [&](std::uint64_t fromTick, std::uint64_t toTick) {
        const Units from = tempo.at(fromTick);
        const Units to = tempo.at(toTick);
        return to > from && to - from > jump;
    };
    // First the events whose own delta jumps that far, and where each track ends without them.
    std::vector<const EventMark*> jumps(tracks.size(), nullptr);
    std::vector<std::uint64_t> ends(tracks.size());
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        for (const EventMark& mark : tracks[t].lastEvents)
            if (!jumps[t] && longerThanJump(mark.tickBefore, mark.tick))
                jumps[t] = &mark;
        ends[t] = jumps[t] ? jumps[t]->tickBefore : tracks[t].endTick;
    }
    // The latest end among the other tracks, from the two latest of all (files can hold 65535 tracks).
    struct Latest
    {
        std::optional<std::uint64_t> first, second;
        std::size_t firstTrack = 0;
        std::optional<std::uint64_t> without(std::size_t t) const { return t == firstTrack ? second : first; }
    };
    const auto latest = [&](bool playingOnly) {
        Latest l;
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            if (playingOnly && !HoldsChannelMessages(tracks[i]))
                continue;
            if (!l.first || ends[i] > *l.first) {
                l.second = l.first;
                l.first = ends[i], l.firstTrack = i;
            } else if (!l.second || ends[i] > *l.second) {
                l.second = ends[i];
            }
        }
        return l;
    };
    const Latest ofAll = latest(false);
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        if (!jumps[t])
            continue;
        const EventMark mark = *jumps[t];
        const std::uint64_t restEnd = std::max(mark.tickBefore, ofAll.without(t).value_or(0));
        if (!longerThanJump(restEnd, mark.tick))
            continue;
        warnings.add("track " + std::to_string(t + 1) + ": the event at byte " + std::to_string(mark.offset) +
                     " would play " +
                     Duration(static_cast<std::uint64_t>((tempo.at(mark.tick) - tempo.at(restEnd)) /
                                                         tempo.unitsPerSecond())) +
                     " after the rest of the song, just before the damage; it is dropped with it");
        tracks[t].events.resize(mark.eventsBefore);
        tracks[t].endTick = mark.tickBefore;
        ends[t] = mark.tickBefore;
    }
    // Dropping the jumps changed no end: `ends` left them out from the start.
    const Latest ofPlaying = latest(true);
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        Track& track = tracks[t];
        if (!track.cutOff)
            continue;
        const std::optional<std::uint64_t> restEnd = ofPlaying.without(t);
        if (!restEnd || !longerThanJump(*restEnd, track.endTick))
            continue;
        const Units limit = tempo.at(*restEnd) + jump;
        const auto firstPast =
            std::partition_point(track.events.begin(), track.events.end(),
                                 [&](const TrackEvent& e) { return tempo.at(e.tick) <= limit; });
        warnings.add("track " + std::to_string(t + 1) + " runs on " +
                     Duration(static_cast<std::uint64_t>((tempo.at(track.endTick) - tempo.at(*restEnd)) /
                                                         tempo.unitsPerSecond())) +
                     " past the rest of the song before its damage; its " +
                     std::to_string(track.events.end() - firstPast) +
                     " events more than a minute past the rest are dropped with it");
        track.events.erase(firstPast, track.events.end());
        track.endTick = track.events.empty() ? *restEnd : std::max(*restEnd, track.events.back().tick);
    }
    // A track with no other to measure against (a format 0 song) gives itself away by its status bytes:
    // read out of step, every status byte of the song lands inside a delta, so from the damage on the
    // track runs in running status. Over ten minutes of it before the damage is read as that: what lies
    // more than a minute past the last status byte goes with the damage.
    const Units outOfStep = Units{600} * tempo.unitsPerSecond();
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        Track& track = tracks[t];
        if (!track.cutOff || ofPlaying.without(t) || !HoldsChannelMessages(track))
            continue;
        const Units from = tempo.at(track.lastStatusTick);
        if (tempo.at(track.endTick) <= from + outOfStep)
            continue;
        const auto firstPast =
            std::partition_point(track.events.begin(), track.events.end(),
                                 [&](const TrackEvent& e) { return tempo.at(e.tick) <= from + jump; });
        warnings.add(
            "track " + std::to_string(t + 1) + " runs on " +
            Duration(static_cast<std::uint64_t>((tempo.at(track.endTick) - from) / tempo.unitsPerSecond())) +
            " without a status byte from byte " + std::to_string(track.lastStatusOffset) +
            " to its damage, as a track read out of step does; its " +
            std::to_string(track.events.end() - firstPast) +
            " events more than a minute past that byte are dropped with it");
        track.events.erase(firstPast, track.events.end());
        track.endTick = track.events.empty() ? track.lastStatusTick : track.events.back().tick;
    }
    for (Track& track : tracks)
        track.lastEvents.clear();
}

// A single delta time no song means: one that alone spans over ten minutes and puts a sounding event more
// than ten minutes past the last sound of every other track (of the track itself in a one-track song, and
// in format 2, whose tracks play one after another). A flipped bit in a delta does that without leaving any
// byte that cannot be an event, and a note it ends is held for hours. The event is taken as damage: it and
// the rest of its track are dropped, with a warning. A rest that long inside one part of a long piece
// still lands within the song and is kept; End of Track and other meta events are not sound, and the
// silence limits take care of a late one.
void DropAbsurdDeltas(std::vector<Track>& tracks, const TimeBase& base, bool together, WarningList& warnings)
{
    std::vector<std::optional<AbsurdDelta>> suspects(tracks.size());
    // Against every other track's last sound, suspect or not: one damaged byte moves one track, and two
    // long rests in two parts of a long piece must not cancel each other out.
    std::vector<std::optional<Units>> lastSound(tracks.size());
    std::optional<TempoMap> shared;
    if (together)
        shared.emplace(tracks, base);
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        std::optional<TempoMap> own;
        if (!together)
            own.emplace(std::span(&tracks[t], 1), base); // format 2: each track on its own tempo map
        std::tie(suspects[t], lastSound[t]) = FindAbsurdDelta(tracks[t], together ? *shared : *own);
    }
    // The latest sound of the other tracks, from the two latest of all (files can hold 65535 tracks).
    std::optional<Units> first, second;
    std::size_t firstTrack = 0;
    for (std::size_t t = 0; together && t < tracks.size(); ++t) {
        if (!lastSound[t])
            continue;
        if (!first || *lastSound[t] > *first) {
            second = first;
            first = lastSound[t], firstTrack = t;
        } else if (!second || *lastSound[t] > *second) {
            second = lastSound[t];
        }
    }
    const Units unitsPerSecond = base.unitsPerSecond;
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        if (!suspects[t])
            continue;
        const AbsurdDelta& suspect = *suspects[t];
        const Units rest = std::max(suspect.before, (t == firstTrack ? second : first).value_or(0));
        if (suspect.at <= rest || suspect.at - rest <= Units{AbsurdDeltaSeconds} * unitsPerSecond)
            continue;
        warnings.add("track " + std::to_string(t + 1) + " holds a delta time that would put its next sound " +
                     Duration(static_cast<std::uint64_t>((suspect.at - rest) / unitsPerSecond)) +
                     " after the rest of the song; read as damage, the rest of the track is skipped");
        tracks[t].events.resize(suspect.index);
        tracks[t].endTick = suspect.beforeTick;
    }
}

// A damaged song that would play as silence is refused with the reason rather than made into a silent MP3.
// An undamaged song without notes is what its author wrote and plays as the silence it is.
void RequireSomethingPlayable(const std::vector<Track>& tracks)
{
    const auto damaged = std::find_if(tracks.begin(), tracks.end(), [](const Track& t) { return t.damage; });
    if (damaged == tracks.end()) {
        if (std::none_of(tracks.begin(), tracks.end(), [](const Track& t) { return t.hasEvents; }))
            throw MidiFileError("no track holds any event");
        return;
    }
    const bool anyChannelMessage = std::any_of(tracks.begin(), tracks.end(), [](const Track& t) {
        return std::any_of(t.events.begin(), t.events.end(),
                           [](const TrackEvent& e) { return e.status < 0xF0; });
    });
    if (!anyChannelMessage)
        throw MidiFileError(*damaged->damage);
}

} // namespace quenbrook::smf
