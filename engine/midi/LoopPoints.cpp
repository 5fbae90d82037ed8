#include "LoopPoints.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace quenbrook {
namespace {

constexpr std::uint8_t MetaMarker = 0x06;
constexpr std::int64_t ShortestLoopFrames = DefaultSampleRate / 20; // 50 ms: shorter is no music, only a buzz
constexpr std::int64_t LongestSongFrames = 24LL * 60 * 60 * DefaultSampleRate;
constexpr std::size_t MostEvents = 1u << 22; // about 100 MB of events

bool IsMarker(const MidiText& text, std::string_view name)
{
    if (text.type != MetaMarker)
        return false;
    std::string bytes = text.bytes;
    while (!bytes.empty() && (bytes.back() == ' ' || bytes.back() == '\0'))
        bytes.pop_back();
    return std::equal(bytes.begin(), bytes.end(), name.begin(), name.end(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? a + 32 : a) == (b >= 'A' && b <= 'Z' ? b + 32 : b);
    });
}

std::optional<LoopPoints> FromMarkers(const MidiSong& song)
{
    const auto start = std::find_if(song.texts.begin(), song.texts.end(),
                                    [](const MidiText& t) { return IsMarker(t, "loopStart"); });
    if (start == song.texts.end())
        return std::nullopt;
    LoopPoints loop{start->sample, song.endSample, "loopStart/loopEnd markers"};
    for (const MidiText& text : song.texts)
        if (IsMarker(text, "loopEnd") && text.sample > loop.start) {
            loop.end = text.sample;
            break;
        }
    return loop;
}

bool IsController(const MidiEvent& event, int controller)
{
    return (event.status & 0xF0) == 0xB0 && event.data1 == controller;
}

// The first `startController` on any channel, and the first `endController` after it (or the song's end).
std::optional<LoopPoints> FromControllers(const MidiSong& song, int startController, int endController,
                                          const char* convention)
{
    const auto start = std::find_if(song.events.begin(), song.events.end(),
                                    [&](const MidiEvent& e) { return IsController(e, startController); });
    if (start == song.events.end())
        return std::nullopt;
    LoopPoints loop{start->sample, song.endSample, convention};
    if (endController >= 0) {
        const auto end = std::find_if(start, song.events.end(), [&](const MidiEvent& e) {
            return IsController(e, endController) && e.sample > loop.start;
        });
        if (end == song.events.end())
            return std::nullopt; // a start alone is some other use of the controller
        loop.end = end->sample;
    }
    return loop;
}

bool IsNoteOff(const MidiEvent& e)
{
    return (e.status & 0xF0) == 0x80 || ((e.status & 0xF0) == 0x90 && e.data2 == 0);
}

using Note = std::tuple<int, int, int>; // port, channel, key

class NoteTracker
{
  public:
    void see(const MidiEvent& e)
    {
        const Note note{e.port, e.status & 0x0F, e.data1};
        if (IsNoteOff(e))
            sounding_.erase(note);
        else if ((e.status & 0xF0) == 0x90)
            sounding_.insert(note);
    }
    // A player going back to the loop's start ends the notes still held, as they would otherwise hang.
    void releaseAt(std::int64_t sample, std::vector<MidiEvent>& out)
    {
        for (const auto& [port, channel, key] : sounding_)
            out.push_back(MidiEvent{.sample = sample,
                                    .status = static_cast<std::uint8_t>(0x80 | channel),
                                    .data1 = static_cast<std::uint8_t>(key),
                                    .data2 = 64,
                                    .port = static_cast<std::uint8_t>(port)});
        sounding_.clear();
    }

  private:
    std::set<Note> sounding_;
};

} // namespace

std::optional<LoopPoints> FindLoopPoints(const MidiSong& song)
{
    if (auto loop = FromMarkers(song))
        return loop;
    if (auto loop = FromControllers(song, 116, 117, "EMIDI/XMI controllers 116/117"))
        return loop;
    if (auto loop = FromControllers(song, 110, 111, "Descent controllers 110/111"))
        return loop;
    return FromControllers(song, 111, -1, "RPG Maker controller 111");
}

bool PlayLoops(MidiSong& song, int repeats, std::int64_t fadeFrames)
{
    if (repeats <= 0)
        return false;
    const auto loop = FindLoopPoints(song);
    if (!loop) {
        song.warnings.push_back(NoLoopMarksWarning);
        return false;
    }
    const std::int64_t length = loop->end - loop->start;
    if (length < ShortestLoopFrames) {
        song.warnings.push_back("the song's loop (" + loop->convention +
                                ") is shorter than 50 ms; it plays once, as written");
        return false;
    }
    const std::int64_t fadeStart = loop->end + repeats * length;
    const std::int64_t end = fadeStart + std::max<std::int64_t>(fadeFrames, 0);
    const auto inLoop = [&](const MidiEvent& e) {
        return (e.sample >= loop->start && e.sample < loop->end) || (e.sample == loop->end && IsNoteOff(e));
    };
    const auto bodyEvents =
        static_cast<std::size_t>(std::count_if(song.events.begin(), song.events.end(), inLoop));
    const auto passes = static_cast<std::size_t>((end - loop->end + length - 1) / length);
    if (end > LongestSongFrames || bodyEvents * passes > MostEvents) {
        song.warnings.push_back("the song's loop played so often would make it too long; it plays once, as "
                                "written");
        return false;
    }

    std::vector<MidiEvent> events;
    events.reserve(song.events.size() + bodyEvents * passes + 256);
    NoteTracker notes;
    for (const MidiEvent& e : song.events)
        if (e.sample < loop->end || (e.sample == loop->end && IsNoteOff(e))) {
            events.push_back(e);
            notes.see(e);
        }
    for (std::int64_t seam = loop->end; seam < end; seam += length) {
        notes.releaseAt(seam, events);
        for (const MidiEvent& e : song.events) {
            if (!inLoop(e))
                continue;
            MidiEvent copy = e;
            copy.sample += seam - loop->start;
            if (copy.sample >= end)
                break;
            events.push_back(copy);
            notes.see(copy);
        }
    }
    song.events = std::move(events);
    song.endSample = end;
    if (fadeFrames > 0)
        song.fadeOut = FadeOut{fadeStart, end};
    return true;
}

bool LayOutGameLoop(MidiSong& song)
{
    const auto loop = FindLoopPoints(song);
    if (!loop || !PlayLoops(song, 1, 0))
        return false;
    const std::int64_t length = loop->end - loop->start;
    song.fadeOut = FadeOut{song.endSample, song.endSample}; // a hard end, where the second pass ends
    song.markedLoop = MarkedLoop{loop->end, length};
    return true;
}

} // namespace quenbrook
