#pragma once

#include "MidiFile.h"

#include <cstdint>

namespace quenbrook {

// The audio between the synthesizer and the encoder: 16-bit stereo PCM at the MIDI reader's sample rate.
// Whatever turns bytes of it into time (progress, lengths, reports) counts with these.
struct AudioFormat
{
    static constexpr int SampleRate = DefaultSampleRate;
    static constexpr int Channels = 2;
    static constexpr int BytesPerFrame = 2 * Channels;
    // A song never plays longer than its last event plus this tail: a note never released still ends.
    static constexpr std::int64_t TailCapFrames = 10LL * SampleRate;
};

} // namespace quenbrook
