#include "MidiFile.h"

#include "ByteReader.h"
#include "MidiPorts.h"
#include "RmidInfo.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace quenbrook {

namespace {

using Units = unsigned __int128;

constexpr std::uint32_t DefaultTempo = 500000; // microseconds per quarter note: 120 BPM
constexpr std::uint64_t LongestSongSeconds = 24 * 60 * 60;
// Real songs are far smaller; the cap bounds the event list (up to 24 bytes an event for 2 bytes of file).
constexpr std::size_t LargestFileBytes = 16 * 1024 * 1024;

constexpr std::uint8_t SysexStart = 0xF0;
constexpr std::uint8_t SysexPacket = 0xF7;
constexpr std::uint8_t MetaEvent = 0xFF;
constexpr std::uint8_t MetaEndOfTrack = 0x2F;
constexpr std::uint8_t MetaTempo = 0x51;
constexpr std::uint8_t MetaFirstText = 0x01;
constexpr std::uint8_t MetaLastText = 0x07;
constexpr std::uint8_t TempoMarker = 0xFF; // TrackEvent::status of a tempo change
constexpr std::uint8_t TextMarker = 0xFE;  // TrackEvent::status of a text event; sysexOffset is its index

bool IsTag(std::span<const std::uint8_t> bytes, std::string_view tag)
{
    return bytes.size() == tag.size() &&
           std::equal(bytes.begin(), bytes.end(), tag.begin(),
                      [](auto b, auto c) { return b == static_cast<std::uint8_t>(c); });
}

// The bytes ran out in the middle of an event: everything read before it stands.
struct TrackCutShort
{
};

// Bytes that cannot be an event: the track is read no further.
struct TrackDamaged
{
    std::size_t offset;
    std::string what;
};

template <typename T> T Need(std::optional<T> value)
{
    if (!value)
        throw TrackCutShort{};
    return *value;
}

std::string Hex(std::uint8_t byte)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    return std::string("0x") + Digits[byte >> 4] + Digits[byte & 0xF];
}

// Data bytes of the system common messages; real-time messages and the undefined F4, F5, F9 and FD have none.
int SystemMessageDataBytes(std::uint8_t status)
{
    switch (status) {
    case 0xF1: // MIDI time code quarter frame
    case 0xF3: // song select
        return 1;
    case 0xF2: // song position pointer
        return 2;
    default:
        return 0;
    }
}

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
constexpr std::size_t EventsBeforeDamage = 32;

// What the reader tells a person about skipped bytes. A file full of stray bytes must not flood the output.
class WarningList
{
  public:
    explicit WarningList(std::vector<std::string>& out) : out_(out) {}
    ~WarningList()
    {
        if (unlisted_ > 0)
            out_.push_back("and " + std::to_string(unlisted_) + " more skipped messages");
    }
    WarningList(const WarningList&) = delete;
    WarningList& operator=(const WarningList&) = delete;

    void add(std::string warning)
    {
        if (out_.size() < Listed)
            out_.push_back(std::move(warning));
        else
            ++unlisted_;
    }

  private:
    static constexpr std::size_t Listed = 20;
    std::vector<std::string>& out_;
    std::size_t unlisted_ = 0;
};

// Reads one MTrk chunk. Song-wide sysex bodies go straight into `sysexData`.
class TrackParser
{
  public:
    TrackParser(ByteReader in, int trackNumber, std::vector<std::uint8_t>& sysexData,
                std::vector<MidiText>& texts, WarningList& warnings)
        : in_(in), trackNumber_(trackNumber), sysexData_(sysexData), texts_(texts), warnings_(warnings)
    {
    }

    // A player goes on past what it cannot read where it safely can, and otherwise stops that track and
    // plays the rest of the song: the events before the damage keep their times, nothing after it is guessed.
    Track parse()
    {
        try {
            while (!in_.atEnd() && readEvent()) {
            }
        } catch (const TrackCutShort&) {
            warnings_.add(track() + " ends in the middle of the event at byte " +
                          std::to_string(eventStart_) + "; that event is skipped");
            keepLastEvents();
        } catch (const TrackDamaged& damage) {
            track_.damage =
                track() + " is damaged at byte " + std::to_string(damage.offset) + ": " + damage.what;
            warnings_.add(*track_.damage + "; the rest of the track is skipped");
            keepLastEvents();
        }
        flushPendingSysex();
        return std::move(track_);
    }

  private:
    // The recent events that were read whole, oldest first.
    void keepLastEvents()
    {
        track_.cutOff = true;
        track_.lastStatusTick = lastStatusTick_;
        track_.lastStatusOffset = lastStatusOffset_;
        const std::size_t count = std::min(recentCount_, EventsBeforeDamage);
        for (std::size_t i = recentCount_ - count; i < recentCount_; ++i)
            if (recent_[i % EventsBeforeDamage].offset != eventStart_)
                track_.lastEvents.push_back(recent_[i % EventsBeforeDamage]);
    }

    // False after End of Track.
    bool readEvent()
    {
        eventStart_ = in_.offset();
        const std::uint64_t tickBefore = tick_;
        const std::size_t eventsBefore = track_.events.size();
        const std::uint64_t tick = tick_ + readVlq();
        recent_[recentCount_++ % EventsBeforeDamage] = EventMark{eventStart_, tickBefore, tick, eventsBefore};
        const std::size_t statusOffset = in_.offset();
        const std::uint8_t first = Need(in_.u8());
        if (first != SysexPacket)
            flushPendingSysex();
        if (first < 0x80) {
            if (running_ == 0)
                throw TrackDamaged{statusOffset, "a data byte where a status byte was expected"};
            readChannelMessage(tick, running_, first);
        } else if (first < 0xF0) {
            readChannelMessage(tick, first, Need(in_.u8()));
            lastStatusTick_ = tick;
            lastStatusOffset_ = statusOffset;
        } else if (first == SysexStart || first == SysexPacket) {
            readSysexPacket(tick, first);
        } else if (first == MetaEvent) {
            if (!readMeta(tick))
                return false;
        } else {
            skipSystemMessage(statusOffset, first);
        }
        return true;
    }

    // System common and real-time messages are for a live cable, not a file. They leave running status alone,
    // as real-time bytes do on the cable.
    void skipSystemMessage(std::size_t offset, std::uint8_t status)
    {
        for (int i = SystemMessageDataBytes(status); i > 0 && in_.peek().value_or(0x80) < 0x80; --i)
            in_.u8();
        warnings_.add(track() + " holds the system message " + Hex(status) + " at byte " +
                      std::to_string(offset) + ", which has no place in a file; it is skipped");
    }

    void readChannelMessage(std::uint64_t tick, std::uint8_t status, std::uint8_t data1)
    {
        const std::uint8_t kind = status & 0xF0;
        const bool oneDataByte = kind == 0xC0 || kind == 0xD0;
        const std::size_t data2Offset = in_.offset();
        const std::uint8_t data2 = oneDataByte ? 0 : Need(in_.u8());
        if (data1 >= 0x80 || data2 >= 0x80)
            throw TrackDamaged{data2Offset - 1, "a channel message is missing data bytes"};
        running_ = status;
        commit(tick, TrackEvent{.tick = tick, .status = status, .data1 = data1, .data2 = data2});
    }

    // Meta and sysex events leave running status alone: files from many sequencers put lyrics between notes
    // in running status, and players read them so.
    void readSysexPacket(std::uint64_t tick, std::uint8_t kind)
    {
        const std::uint32_t length = readVlq();
        const auto body = Need(in_.bytes(length));
        markEvent(tick);
        if (kind == SysexStart) {
            pending_.assign(body.begin(), body.end());
            pendingActive_ = true;
        } else if (pendingActive_) {
            pending_.insert(pending_.end(), body.begin(), body.end());
        } else {
            readEscape(tick, body);
            return;
        }
        if (!body.empty() && body.back() == SysexPacket) {
            pending_.pop_back();
            flushPendingSysex();
        }
    }

    // A message without its closing F7 that no continuation packet follows is as complete as it will get: it
    // is sent when the track moves on, at the time of its last packet.
    void flushPendingSysex()
    {
        if (!pendingActive_)
            return;
        pendingActive_ = false;
        if (!pending_.empty())
            appendSysex(tick_, pending_);
        pending_.clear();
    }

    // Raw bytes for the device. Only a complete sysex message is of use to a synthesizer.
    void readEscape(std::uint64_t tick, std::span<const std::uint8_t> body)
    {
        if (body.empty() || body.front() != SysexStart)
            return;
        body = body.subspan(1);
        if (!body.empty() && body.back() == SysexPacket)
            body = body.first(body.size() - 1);
        appendSysex(tick, body);
    }

    // False for End of Track.
    bool readMeta(std::uint64_t tick)
    {
        const std::uint8_t type = Need(in_.u8());
        const std::uint32_t length = readVlq();
        const auto body = Need(in_.bytes(length));
        markEvent(tick);
        if (type == MetaEndOfTrack)
            return false;
        if (type >= MetaFirstText && type <= MetaLastText) {
            // Timed with the events, so that lyrics and loop markers know when they come.
            commit(tick, TrackEvent{.tick = tick,
                                    .sysexOffset = static_cast<std::uint32_t>(texts_.size()),
                                    .status = TextMarker});
            texts_.push_back(MidiText{
                .track = trackNumber_, .type = type, .bytes = std::string(body.begin(), body.end())});
        }
        if (const auto port = PortOfMetaEvent(type, body))
            port_ = *port;
        // A tempo of the wrong length is still read when it holds the three bytes; a tempo of 0 has no
        // meaning.
        if (type == MetaTempo && body.size() >= 3) {
            const std::uint32_t tempo =
                (std::uint32_t{body[0]} << 16) | (std::uint32_t{body[1]} << 8) | body[2];
            if (tempo != 0)
                commit(tick, TrackEvent{.tick = tick, .tempo = tempo, .status = TempoMarker});
        }
        return true;
    }

    void appendSysex(std::uint64_t tick, std::span<const std::uint8_t> body)
    {
        if (body.size() > std::numeric_limits<std::uint32_t>::max() - sysexData_.size())
            throw MidiFileError("the file holds too much system-exclusive data");
        const auto offset = static_cast<std::uint32_t>(sysexData_.size());
        sysexData_.insert(sysexData_.end(), body.begin(), body.end());
        commit(tick, TrackEvent{.tick = tick,
                                .sysexOffset = offset,
                                .sysexLength = static_cast<std::uint32_t>(body.size()),
                                .status = SysexStart});
    }

    void commit(std::uint64_t tick, const TrackEvent& event)
    {
        track_.events.push_back(event);
        track_.events.back().port = port_;
        markEvent(tick);
    }

    void markEvent(std::uint64_t tick)
    {
        tick_ = tick;
        track_.endTick = tick;
        track_.hasEvents = true;
    }

    // Deltas are at most four bytes (28 bits); a longer one means the track is not what it claims to be.
    std::uint32_t readVlq()
    {
        const std::size_t start = in_.offset();
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t byte = Need(in_.u8());
            value = (value << 7) | (byte & 0x7Fu);
            if ((byte & 0x80) == 0)
                return value;
        }
        throw TrackDamaged{start, "a variable-length number longer than 4 bytes"};
    }

    std::string track() const { return "track " + std::to_string(trackNumber_); }

    ByteReader in_;
    int trackNumber_;
    std::vector<std::uint8_t>& sysexData_;
    std::vector<MidiText>& texts_;
    WarningList& warnings_;
    Track track_;
    std::uint64_t tick_ = 0;
    std::size_t eventStart_ = 0;
    std::array<EventMark, EventsBeforeDamage> recent_{};
    std::size_t recentCount_ = 0;
    std::uint8_t running_ = 0;
    std::uint64_t lastStatusTick_ = 0;
    std::size_t lastStatusOffset_ = 0;
    std::uint8_t port_ = 0; // set by the Port and device-name meta events; for the events after them
    std::vector<std::uint8_t> pending_; // an F0 message waiting for its F7 continuation packets
    bool pendingActive_ = false;
};

// How ticks become time. Times are kept exactly as integers in `unitsPerSecond` units.
struct TimeBase
{
    bool smpte = false;
    std::uint64_t unitsPerSecond = 0;
    std::uint64_t unitsPerSmpteTick = 0;
};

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

MidiEvent ToMidiEvent(const TrackEvent& event, std::int64_t sample)
{
    return MidiEvent{.sample = sample,
                     .status = event.status,
                     .data1 = event.data1,
                     .data2 = event.data2,
                     .sysexOffset = event.sysexOffset,
                     .sysexLength = event.sysexLength,
                     .port = event.port};
}

// Tempo changes steer the clock and are not passed on; text events only learn their time.
void PlaceEvent(const TrackEvent& event, TempoClock& clock, const SampleClock& samples, MidiSong& song)
{
    if (event.status == TempoMarker) {
        clock.setTempo(event.tick, event.tempo);
    } else if (event.status == TextMarker) {
        song.texts[event.sysexOffset].sample = samples.toSample(clock.at(event.tick));
    } else {
        song.events.push_back(ToMidiEvent(event, samples.toSample(clock.at(event.tick))));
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
        PlaceEvent(events[cursor.next], clock, samples, song);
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
    for (const Track& track : tracks) {
        TempoClock clock(base, trackStart);
        for (const TrackEvent& event : track.events)
            PlaceEvent(event, clock, samples, song);
        trackStart = clock.at(track.endTick);
        samples.toSample(trackStart); // refuses an overlong song before the next start can grow further
    }
    song.endSample = samples.toSample(trackStart);
}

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
// than ten minutes past the last sound of every other track (of the track itself in a one-track song). A
// flipped bit in a delta does that without leaving any byte that cannot be an event, and a note it ends is
// held for hours. The event is taken as damage: it and the rest of its track are dropped, with a warning.
// A rest that long inside one part of a long piece still lands within the song and is kept; End of Track
// and other meta events are not sound, and the silence limits take care of a late one.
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
            tracks.push_back(TrackParser(ByteReader(body, origin), static_cast<int>(tracks.size()) + 1,
                                         song.sysexData, song.texts, warnings)
                                 .parse());
    }
    return tracks;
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

// Closes a descriptor on every way out.
class FileDescriptor
{
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

MidiFileError SystemError(const char* what, int error)
{
    return MidiFileError(std::string(what) + " (" + std::strerror(error) + ")");
}

void RequireReadableRegularFile(const struct stat& info)
{
    if (S_ISDIR(info.st_mode))
        throw MidiFileError("this is a folder, not a MIDI file");
    if (!S_ISREG(info.st_mode))
        throw MidiFileError("this is not a regular file (a pipe, socket or device), not a MIDI file");
    if (info.st_size > static_cast<off_t>(LargestFileBytes))
        throw MidiFileError("the file is too large for a MIDI file");
}

// The whole file, never more than LargestFileBytes: the file's real size bounds everything after.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path)
{
    struct stat info
    {
    };
    // A FIFO or device is refused before it is opened for reading, which could block.
    if (::stat(path.c_str(), &info) != 0)
        throw SystemError("the file cannot be read", errno);
    RequireReadableRegularFile(info);
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        throw SystemError("the file cannot be read", errno);
    if (::fstat(file.get(), &info) != 0)
        throw SystemError("the file cannot be read", errno);
    RequireReadableRegularFile(info); // it may have been replaced in between

    std::vector<std::uint8_t> data(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t size = 0;
    for (;;) {
        if (size == data.size()) {
            if (size > LargestFileBytes)
                throw MidiFileError("the file is too large for a MIDI file");
            data.resize(std::min(size * 2 + 4096, LargestFileBytes + 1));
        }
        const ssize_t got = ::read(file.get(), data.data() + size, data.size() - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw SystemError("the file cannot be read", errno);
        if (got == 0)
            break;
        size += static_cast<std::size_t>(got);
    }
    if (size > LargestFileBytes)
        throw MidiFileError("the file is too large for a MIDI file");
    data.resize(size);
    return data;
}

} // namespace

MidiSong ParseMidi(std::span<const std::uint8_t> bytes, int sampleRate)
{
    if (sampleRate <= 0)
        throw MidiFileError("the sample rate must be positive");
    if (bytes.empty())
        throw MidiFileError("the file is empty");
    ByteReader in(bytes);
    if (bytes.size() >= 4 && IsTag(bytes.first(4), "RIFF"))
        return ParseRmid(in, sampleRate);
    return ParseSmf(in, sampleRate);
}

MidiSong ReadMidiFile(const std::string& path, int sampleRate)
{
    try {
        return ParseMidi(ReadWholeFile(path), sampleRate);
    } catch (const MidiFileError& error) {
        throw MidiFileError(path + ": " + error.what());
    }
}

} // namespace quenbrook
