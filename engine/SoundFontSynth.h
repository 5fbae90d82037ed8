#pragma once

#include <string>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;

namespace quenbrook {

struct MidiEvent;

// One FluidSynth synthesizer with its SoundFont, loaded once and reused for every song: Reset() returns it
// to the power-on state between files without reloading the instruments.
class SoundFontSynth
{
  public:
    // Throws std::runtime_error naming the SoundFont when it cannot be loaded.
    SoundFontSynth(const std::string& soundFontPath, int sampleRate);
    ~SoundFontSynth();
    SoundFontSynth(const SoundFontSynth&) = delete;
    SoundFontSynth& operator=(const SoundFontSynth&) = delete;

    void Reset();
    void Apply(const MidiEvent& event, const unsigned char* sysexData);
    // Releases every sustain pedal and turns every note off, so that only release tails remain.
    void ReleaseAll();
    // Renders `frames` stereo frames as interleaved floats.
    void Render(float* interleaved, int frames);

  private:
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    bool xgDrums_[16] = {};
};

} // namespace quenbrook
