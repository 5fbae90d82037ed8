#include "SilenceLimits.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace quenbrook {
namespace {

constexpr int PercussionChannel = 9;

// Which notes are held, by their key or by a pedal.
class HeldNotes
{
  public:
    void Apply(const MidiEvent& event)
    {
        const int channel = event.status & 0x0F;
        const int kind = event.status & 0xF0;
        if (kind == 0x90 && event.data2 > 0) {
            if (channel != PercussionChannel && notes_[channel][event.data1] == Free) {
                notes_[channel][event.data1] = ByKey;
                ++count_;
            }
        } else if (kind == 0x80 || kind == 0x90) {
            Release(channel, event.data1);
        } else if (kind == 0xB0) {
            Control(channel, event.data1, event.data2);
        }
    }

    bool Any() const { return count_ > 0; }

  private:
    enum State : std::uint8_t { Free, ByKey, ByPedal };

    void Release(int channel, int key)
    {
        State& state = notes_[channel][key];
        if (state != ByKey)
            return;
        if (sustain_[channel] || sostenuto_[channel]) {
            state = ByPedal;
        } else {
            state = Free;
            --count_;
        }
    }

    void Control(int channel, int controller, int value)
    {
        switch (controller) {
        case 64:
        case 66:
            (controller == 64 ? sustain_ : sostenuto_)[channel] = value >= 64;
            if (!sustain_[channel] && !sostenuto_[channel])
                for (State& state : notes_[channel])
                    if (state == ByPedal)
                        state = Free, --count_;
            break;
        case 120: // all sound off
            for (State& state : notes_[channel])
                if (state != Free)
                    state = Free, --count_;
            break;
        case 123: // all notes off, and the mode messages that imply it
        case 124:
        case 125:
        case 126:
        case 127:
            for (int key = 0; key < 128; ++key)
                Release(channel, key);
            break;
        default:
            break;
        }
    }

    std::array<std::array<State, 128>, 16> notes_{};
    std::array<bool, 16> sustain_{};
    std::array<bool, 16> sostenuto_{};
    int count_ = 0;
};

// A stretch of the song left out: from `start` to `end`, in the song's own time.
struct Cut
{
    std::int64_t start;
    std::int64_t end;
};

// Where a moment of the song lands once the cuts are left out; inside a cut, at its start.
class CutClock
{
  public:
    explicit CutClock(const std::vector<Cut>& cuts) : cuts_(cuts) {}

    // Moments must come in order.
    std::int64_t Map(std::int64_t sample)
    {
        while (next_ < cuts_.size() && cuts_[next_].end <= sample) {
            removed_ += cuts_[next_].end - cuts_[next_].start;
            ++next_;
        }
        if (next_ < cuts_.size() && sample > cuts_[next_].start)
            return cuts_[next_].start - removed_;
        return sample - removed_;
    }

  private:
    const std::vector<Cut>& cuts_;
    std::size_t next_ = 0;
    std::int64_t removed_ = 0;
};

std::string Clock(std::int64_t frames, int sampleRate)
{
    const std::int64_t seconds = frames / sampleRate;
    const std::string ss = std::to_string(seconds % 60);
    return std::to_string(seconds / 60) + ":" + (ss.size() < 2 ? "0" : "") + ss;
}

} // namespace

std::string DurationText(std::int64_t frames, int sampleRate)
{
    const std::int64_t seconds = frames / sampleRate;
    if (seconds >= 3600)
        return std::to_string(seconds / 3600) + " h " + std::to_string(seconds / 60 % 60) + " min";
    if (seconds >= 60)
        return std::to_string(seconds / 60) + " min " + std::to_string(seconds % 60) + " s";
    return std::to_string(seconds) + " s";
}

namespace {

void Report(const std::vector<Cut>& cuts, const SilenceLimits& limits, int sampleRate,
            std::vector<std::string>& warnings)
{
    constexpr std::size_t Listed = 5;
    for (std::size_t i = 0; i < cuts.size() && i < Listed; ++i)
        warnings.push_back(SilenceShortened(cuts[i].start - limits.gapFrames,
                                            cuts[i].end - cuts[i].start + limits.gapFrames, limits.gapFrames,
                                            sampleRate));
    if (cuts.size() > Listed)
        warnings.push_back("and " + std::to_string(cuts.size() - Listed) + " more silences shortened");
}

} // namespace

std::string SilenceShortened(std::int64_t startFrame, std::int64_t frames, std::int64_t keptFrames,
                             int sampleRate)
{
    return "a silence of " + DurationText(frames, sampleRate) + " at " + Clock(startFrame, sampleRate) +
           " is shortened to " + DurationText(keptFrames, sampleRate);
}

void LimitSilence(MidiSong& song, const SilenceLimits& limits, int sampleRate)
{
    HeldNotes held;
    std::int64_t quietSince = 0; // when the last held note was let go, or the last drum was struck
    std::vector<Cut> cuts;
    for (const MidiEvent& event : song.events) {
        const bool wasHeld = held.Any();
        const bool strikes = (event.status & 0xF0) == 0x90 && event.data2 > 0;
        if (strikes && !wasHeld && limits.gapFrames > 0 && event.sample - quietSince > limits.gapFrames)
            cuts.push_back(Cut{quietSince + limits.gapFrames, event.sample});
        held.Apply(event);
        if (!held.Any() && (wasHeld || strikes))
            quietSince = event.sample;
    }
    const std::int64_t released = held.Any() ? song.endSample : std::min(quietSince, song.endSample);

    CutClock clock(cuts);
    for (MidiEvent& event : song.events)
        event.sample = clock.Map(event.sample);
    // Texts come in file order, not in time: each is placed on its own.
    for (MidiText& text : song.texts)
        text.sample = CutClock(cuts).Map(text.sample);
    if (song.fadeOut) {
        CutClock fade(cuts);
        song.fadeOut->start = fade.Map(song.fadeOut->start);
        song.fadeOut->end = fade.Map(song.fadeOut->end);
    }
    CutClock ends(cuts);
    const std::int64_t lastRelease = ends.Map(released);
    song.endSample = std::min(ends.Map(song.endSample), lastRelease + limits.restFrames);
    if (song.fadeOut && song.endSample <= song.fadeOut->start)
        song.fadeOut.reset();
    Report(cuts, limits, sampleRate, song.warnings);
}

} // namespace quenbrook
