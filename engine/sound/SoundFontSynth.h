#pragma once

#include "RenderChoices.h"
#include "SilentNotes.h"
#include "SysExMessages.h"

#include <memory>
#include <string>
#include <vector>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_sfont_t fluid_sfont_t;
typedef struct _fluid_voice_t fluid_voice_t;

namespace quenbrook {

struct MidiEvent;
class OverlaySoundFont;

// FluidSynth with a SoundFont loaded once and used for every song: Reset() gives the next song a fresh
// synthesizer on the same loaded instruments, so a song sounds the same whatever came before it.
class SoundFontSynth
{
  public:
    // Throws std::runtime_error naming the SoundFont when it cannot be loaded. `renderThreads` above 1
    // spreads one song's voices over that many threads.
    SoundFontSynth(const std::string& soundFontPath, int sampleRate, int renderThreads = 1);
    // Throws what the constructor would for a missing or broken SoundFont, without loading its samples.
    static void Verify(const std::string& soundFontPath);
    ~SoundFontSynth();
    SoundFontSynth(const SoundFontSynth&) = delete;
    SoundFontSynth& operator=(const SoundFontSynth&) = delete;

    // FluidSynth's rendering block: voices start only at a block's first frame.
    static constexpr int BlockFrames = 64;

    // A synthesizer in its power-on state, with nothing of the previous song left in its output, with
    // `channels` MIDI channels (16 a port; see MidiEvent::port) and the fonts of SetOverlays on top.
    void Reset(int channels = 16);
    // SoundFonts the next songs' synthesizers stack over the main one, the last on top. Kept alive while a
    // synthesizer uses them.
    void SetOverlays(std::vector<std::shared_ptr<OverlaySoundFont>> overlays);
    // Where the next songs' synthesizers put reverb and chorus, and how carefully they render.
    void SetRenderChoices(EffectsMode effects, RenderQuality quality);
    // How much quieter (dB, by channel) the current song's channels play, dry and effects alike, whatever
    // the song's own volume controllers and resets do. Reset() clears it.
    void SetChannelCuts(std::vector<double> cutsDb);
    // Lets go of the current song's synthesizer and its overlays.
    void Release() { ReleaseSynth(); }
    void Apply(const MidiEvent& event, const unsigned char* sysexData);
    // Releases every sustain pedal and turns every note off, so that only release tails remain.
    void ReleaseAll();
    // Renders `frames` stereo frames as interleaved floats.
    void Render(float* interleaved, int frames);
    // From the next Reset on, every channel is rendered apart (FluidSynth's audio groups) for RenderParts;
    // `effectsPerPart` gives each channel a reverb and chorus unit of its own instead of one shared unit.
    // Reset then throws for a song of more channels than FluidSynth renders apart (MaxSplitChannels).
    void SplitParts(bool split, bool effectsPerPart = false);
    static constexpr int MaxSplitChannels = 128;
    // Adds `frames` of each channel's dry sound to dry[2c] and dry[2c + 1] (planar, left and right; 2 x
    // Channels() buffers) and of effects unit k's reverb and chorus to effects[4k] .. effects[4k + 3]
    // (EffectUnits() x 4 buffers, which may alias the dry ones).
    void RenderParts(int frames, float** dry, float** effects);
    int Channels() const { return channels_; }
    int EffectUnits() const { return effectUnits_; }
    // The current song's notes that started no voice.
    const SilentNotes& Silent() const { return silentNotes_; }

    // FluidSynth builds its shared tables when the first synthesizer is created, unguarded: call this
    // before several threads create synthesizers. Cheap after the first call.
    static void PrepareLibrary();

  private:
    void ReleaseSynth();
    void ApplySysEx(const unsigned char* body, int length, int port);
    void ResetPort(int port);
    void NoteOn(int channel, int key, int velocity);
    void ApplyChannelChoices(int first, int end);
    void FollowEffectSends(int channel);

    int sampleRate_;
    int renderThreads_;
    // FluidSynth allows one live synthesizer per settings object, so the holder and each song's
    // synthesizer have their own.
    fluid_settings_t* holderSettings_ = nullptr;
    fluid_synth_t* holder_ = nullptr; // owns the loaded SoundFont
    fluid_sfont_t* soundFont_ = nullptr;
    fluid_settings_t* synthSettings_ = nullptr;
    fluid_synth_t* synth_ = nullptr; // the current song's
    double baseGain_ = 0.2;          // FluidSynth's gain at full master volume
    SynthMode mode_ = SynthMode::Unset;
    int channels_ = 16;
    bool split_ = false;
    bool effectsPerPart_ = false;
    int effectUnits_ = 1; // of the current synthesizer
    std::vector<bool> xgDrums_ = std::vector<bool>(16);
    std::vector<std::shared_ptr<OverlaySoundFont>> overlays_;     // for the next synthesizers
    std::vector<std::shared_ptr<OverlaySoundFont>> usedOverlays_; // in the current one
    long long lastVoiceId_ = -1; // the newest voice seen (ids start at 0): each Note On's are higher
    std::vector<fluid_voice_t*> voices_;
    SilentNotes silentNotes_;
    EffectsMode effects_ = EffectsMode::Default;
    RenderQuality quality_ = RenderQuality::Standard;
    std::vector<double> channelCutsDb_;
};

} // namespace quenbrook
