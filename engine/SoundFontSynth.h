#pragma once

#include <string>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_sfont_t fluid_sfont_t;

namespace quenbrook {

struct MidiEvent;

// FluidSynth with a SoundFont loaded once and used for every song: Reset() gives the next song a fresh
// synthesizer on the same loaded instruments, so a song sounds the same whatever came before it.
class SoundFontSynth
{
  public:
    // Throws std::runtime_error naming the SoundFont when it cannot be loaded.
    SoundFontSynth(const std::string& soundFontPath, int sampleRate);
    // Throws what the constructor would for a missing or broken SoundFont, without loading its samples.
    static void Verify(const std::string& soundFontPath);
    ~SoundFontSynth();
    SoundFontSynth(const SoundFontSynth&) = delete;
    SoundFontSynth& operator=(const SoundFontSynth&) = delete;

    // FluidSynth's rendering block: voices start only at a block's first frame.
    static constexpr int BlockFrames = 64;

    // A synthesizer in its power-on state, with nothing of the previous song left in its output.
    void Reset();
    void Apply(const MidiEvent& event, const unsigned char* sysexData);
    // Releases every sustain pedal and turns every note off, so that only release tails remain.
    void ReleaseAll();
    // Renders `frames` stereo frames as interleaved floats.
    void Render(float* interleaved, int frames);

  private:
    void ReleaseSynth();

    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* holder_ = nullptr; // owns the loaded SoundFont
    fluid_sfont_t* soundFont_ = nullptr;
    fluid_synth_t* synth_ = nullptr; // the current song's
    bool xgDrums_[16] = {};
};

} // namespace quenbrook
