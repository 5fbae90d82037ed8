#pragma once

namespace quenbrook {

// Where reverb and chorus are heard.
enum class EffectsMode {
    Default, // as FluidSynth plays a song: the SoundFont's sends, and those the song asks for (CC91/CC93)
    Off,     // none at all
    File,    // only on a channel whose song asks for them, from its first CC91/CC93 above 0 on
};

// How carefully samples are rendered.
enum class RenderQuality {
    Standard, // FluidSynth's 4th-order interpolation
    Draft,    // linear interpolation: about two thirds of the work, a difference about 40 dB down
};

} // namespace quenbrook
