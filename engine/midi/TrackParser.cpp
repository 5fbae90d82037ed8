#include "TrackParser.h"

#include "MidiFile.h"
#include "MidiPorts.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>

namespace quenbrook::smf {
namespace {

constexpr std::uint8_t SysexPacket = 0xF7;
constexpr std::uint8_t MetaEvent = 0xFF;
constexpr std::uint8_t MetaEndOfTrack = 0x2F;
constexpr std::uint8_t MetaTempo = 0x51;
constexpr std::uint8_t MetaFirstText = 0x01;
constexpr std::uint8_t MetaLastText = 0x07;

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

} // namespace

Track ParseTrack(ByteReader in, int trackNumber, std::vector<std::uint8_t>& sysexData,
                 std::vector<MidiText>& texts, WarningList& warnings)
{
    return TrackParser(in, trackNumber, sysexData, texts, warnings).parse();
}

} // namespace quenbrook::smf
