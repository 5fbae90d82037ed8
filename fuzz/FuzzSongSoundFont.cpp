// libFuzzer entry: any byte string as a song's own SoundFont is refused with a reason, or loads into
// FluidSynth and plays a note of each of its first presets without a crash, an overrun or a leak.

#include "OverlaySoundFont.h"
#include "SoundFontCheck.h"

#include <cstddef>
#include <cstdint>
#include <fluidsynth.h>
#include <stdexcept>
#include <vector>

namespace {

// Small enough that a bank within it loads in a moment; the bound itself is the unit tests'.
constexpr std::uint64_t FuzzBudget = 16ull << 20;

void PlayEachPreset(fluid_sfont_t* font)
{
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_synth_t* synth = new_fluid_synth(settings);
    const int id = fluid_synth_add_sfont(synth, font);
    float left[64], right[64];
    fluid_sfont_iteration_start(font);
    int played = 0;
    while (fluid_preset_t* preset = fluid_sfont_iteration_next(font)) {
        if (++played > 4)
            break;
        fluid_synth_program_select(synth, 0, id, fluid_preset_get_banknum(preset),
                                   fluid_preset_get_num(preset));
        fluid_synth_noteon(synth, 0, 60, 100);
        fluid_synth_cc(synth, 0, 1, 127); // moves the modulators that a controller drives
        fluid_synth_write_float(synth, 64, left, 0, 1, right, 0, 1);
        fluid_synth_noteoff(synth, 0, 60);
        fluid_synth_write_float(synth, 64, left, 0, 1, right, 0, 1);
    }
    fluid_synth_remove_sfont(synth, font);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fluid_set_log_function(FLUID_PANIC, nullptr, nullptr);
    fluid_set_log_function(FLUID_ERR, nullptr, nullptr);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const quenbrook::SoundFontCheck check = quenbrook::CheckSoundFont({data, size}, FuzzBudget);
    if (!check.Accepted()) {
        if (check.refusal.empty() || check.refusal.size() > 400)
            __builtin_trap();
        return 0;
    }
    try {
        const auto font = quenbrook::OverlaySoundFont::FromMemory({data, data + size}, 44100);
        PlayEachPreset(font->Font());
    } catch (const std::runtime_error&) {
        // FluidSynth refused what the check let through: a clean refusal too.
    }
    return 0;
}
