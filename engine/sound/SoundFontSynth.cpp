#include "SoundFontSynth.h"

#include "MidiFile.h"
#include "MidiPorts.h"
#include "OverlaySoundFont.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fluidsynth.h>
#include <fstream>
#include <glib.h>
#include <mutex>
#include <stdexcept>
#include <sys/stat.h>
#include <tuple>
#include <utility>

namespace quenbrook {
namespace {

void DiscardGLibMessage(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

// FluidSynth prints its complaints on stderr by default, and so does the instrument library it tries a file
// that is no valid SoundFont with (through GLib); the engine reports failures itself.
void SilenceFluidSynthLog()
{
    static const bool silenced = [] {
        for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
            fluid_set_log_function(level, nullptr, nullptr);
        g_log_set_default_handler(DiscardGLibMessage, nullptr);
        return true;
    }();
    (void)silenced;
}

constexpr int DrumBankMsb = 127; // XG's drum-kit bank

fluid_settings_t* NewSettings(int sampleRate, int renderThreads)
{
    fluid_settings_t* settings = new_fluid_settings();
    if (settings == nullptr)
        throw std::runtime_error("the synthesizer cannot be started (out of memory)");
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.threadsafe-api", 0);
    fluid_settings_setint(settings, "synth.cpu-cores", renderThreads);
    // GS SysEx (drum parts among them) addressed to device 16, as Roland's defaults send them.
    fluid_settings_setint(settings, "synth.device-id", 16);
    fluid_settings_setstr(settings, "synth.midi-bank-select", "gs");
    return settings;
}

// The size a RIFF file says it has; a shorter file was cut off (the loader would only fail noisily).
std::uint64_t DeclaredRiffBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    unsigned char header[8] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof header))
        return 0;
    return 8u + (header[4] | header[5] << 8 | header[6] << 16 | static_cast<std::uint64_t>(header[7]) << 24);
}

// What can be told without asking FluidSynth to load the file.
void CheckSoundFontFile(const std::string& soundFontPath)
{
    struct stat info
    {
    };
    if (stat(soundFontPath.c_str(), &info) != 0)
        throw std::runtime_error(
            "the SoundFont " + soundFontPath +
            (errno == ENOENT ? " is missing" : std::string(": ") + std::strerror(errno)));
    if (S_ISDIR(info.st_mode))
        throw std::runtime_error("the SoundFont " + soundFontPath + " is a folder, not a SoundFont file");
    if (!S_ISREG(info.st_mode))
        throw std::runtime_error("the SoundFont " + soundFontPath +
                                 " is a device or pipe, not a SoundFont file");
    if (!fluid_is_soundfont(soundFontPath.c_str()))
        throw std::runtime_error("the SoundFont " + soundFontPath + " is not a SoundFont file");
    if (DeclaredRiffBytes(soundFontPath) > static_cast<std::uint64_t>(info.st_size))
        throw std::runtime_error("the SoundFont " + soundFontPath + " is truncated");
}

std::string CannotBeLoaded(const std::string& soundFontPath)
{
    return "the SoundFont " + soundFontPath + " cannot be loaded (damaged or truncated)";
}

// Loading only the samples of the presets a song selects needs a few dozen MiB of a large SoundFont
// instead of all of it. FluidSynth before 2.4.4 plays 46 words past a sample's end when it loads samples
// that way (its issue #1487): with fonts whose padding is not silent, FluidR3 among them, some notes then
// end in a click. There every sample is loaded at once, as the sound must not change.
bool OnDemandSamplesSoundRight()
{
    int major = 0, minor = 0, micro = 0;
    fluid_version(&major, &minor, &micro);
    return std::tie(major, minor, micro) >= std::make_tuple(2, 4, 4);
}

} // namespace

void SoundFontSynth::PrepareLibrary()
{
    static std::once_flag prepared;
    std::call_once(prepared, [] {
        SilenceFluidSynthLog();
        fluid_settings_t* settings = new_fluid_settings();
        if (settings == nullptr)
            return;
        if (fluid_synth_t* first = new_fluid_synth(settings))
            delete_fluid_synth(first);
        delete_fluid_settings(settings);
    });
}

void SoundFontSynth::Verify(const std::string& soundFontPath)
{
    PrepareLibrary();
    CheckSoundFontFile(soundFontPath);
    // Only the structure is read here; the samples wait until a song needs them, which keeps this quick
    // for a large font that every worker loads again anyway.
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_synth_t* synth = settings == nullptr ? nullptr : new_fluid_synth(settings);
    const bool loaded =
        synth != nullptr && fluid_synth_sfload(synth, soundFontPath.c_str(), 0) != FLUID_FAILED;
    if (synth != nullptr)
        delete_fluid_synth(synth);
    if (settings != nullptr)
        delete_fluid_settings(settings);
    if (!loaded)
        throw std::runtime_error(CannotBeLoaded(soundFontPath));
}

SoundFontSynth::SoundFontSynth(const std::string& soundFontPath, int sampleRate, int renderThreads)
    : sampleRate_(sampleRate), renderThreads_(renderThreads < 1 ? 1 : renderThreads)
{
    PrepareLibrary();
    CheckSoundFontFile(soundFontPath);

    // The holder only keeps the loaded instruments; every song gets a synthesizer of its own from Reset(),
    // which every stream calls first. It never renders, so one thread is enough for it.
    holderSettings_ = NewSettings(sampleRate_, 1);
    if (OnDemandSamplesSoundRight())
        fluid_settings_setint(holderSettings_, "synth.dynamic-sample-loading", 1);
    holder_ = new_fluid_synth(holderSettings_);
    int id = FLUID_FAILED;
    if (holder_ != nullptr) {
        // FluidSynth shares the sample data of one file between the synthesizers of a process, but two
        // loads at the same time both miss its cache: one at a time, parallel jobs hold one copy.
        static std::mutex loading;
        std::lock_guard guard(loading);
        id = fluid_synth_sfload(holder_, soundFontPath.c_str(), 0);
    }
    soundFont_ = id == FLUID_FAILED ? nullptr : fluid_synth_get_sfont_by_id(holder_, id);
    if (soundFont_ == nullptr) {
        if (holder_ != nullptr)
            delete_fluid_synth(holder_);
        delete_fluid_settings(holderSettings_);
        throw std::runtime_error(CannotBeLoaded(soundFontPath));
    }
}

SoundFontSynth::~SoundFontSynth()
{
    ReleaseSynth();
    delete_fluid_synth(holder_);
    delete_fluid_settings(holderSettings_);
}

void SoundFontSynth::ReleaseSynth()
{
    if (synth_ != nullptr) {
        // The holders own the fonts.
        fluid_synth_remove_sfont(synth_, soundFont_);
        for (const auto& overlay : usedOverlays_)
            fluid_synth_remove_sfont(synth_, overlay->Font());
        delete_fluid_synth(synth_);
        synth_ = nullptr;
    }
    usedOverlays_.clear();
    if (synthSettings_ != nullptr) {
        delete_fluid_settings(synthSettings_);
        synthSettings_ = nullptr;
    }
}

// A reset synthesizer still differs from a new one (reverb and chorus keep the last song's tail, and
// voices start differently), so each song gets a new one; the SoundFont stays loaded in the holder.
void SoundFontSynth::Reset(int channels)
{
    ReleaseSynth();
    channels_ = std::clamp((channels + 15) / 16, 1, MaxPorts) * 16;
    if (split_ && channels_ > MaxSplitChannels)
        throw std::runtime_error("the song has " + std::to_string(channels_ / 16) +
                                 " ports of 16 channels; FluidSynth renders at most " +
                                 std::to_string(MaxSplitChannels / 16) + " ports' channels apart for stems");
    synthSettings_ = NewSettings(sampleRate_, renderThreads_);
    fluid_settings_setint(synthSettings_, "synth.midi-channels", channels_);
    effectUnits_ = split_ && effectsPerPart_ ? channels_ : 1;
    if (split_) {
        // A voice goes to audio group (channel % groups): one group a channel keeps every channel apart.
        fluid_settings_setint(synthSettings_, "synth.audio-groups", channels_);
        fluid_settings_setint(synthSettings_, "synth.audio-channels", channels_);
        fluid_settings_setint(synthSettings_, "synth.effects-groups", effectUnits_);
    }
    if (effects_ == EffectsMode::Off) {
        // Not rendered at all, rather than rendered from silent sends: that is where the time goes.
        fluid_settings_setint(synthSettings_, "synth.reverb.active", 0);
        fluid_settings_setint(synthSettings_, "synth.chorus.active", 0);
    }
    synth_ = new_fluid_synth(synthSettings_);
    if (synth_ == nullptr || fluid_synth_add_sfont(synth_, soundFont_) == FLUID_FAILED)
        throw std::runtime_error("the synthesizer cannot be started");
    // Each font added goes on top of those before it.
    for (const auto& overlay : overlays_) {
        if (fluid_synth_add_sfont(synth_, overlay->Font()) == FLUID_FAILED)
            throw std::runtime_error("the synthesizer cannot be started");
        usedOverlays_.push_back(overlay);
    }
    // A synthesizer of more than 16 channels makes every 16th one a drum channel, as a unit per port would.
    for (int channel = 16; channel < channels_; ++channel) {
        fluid_synth_set_channel_type(synth_, channel,
                                     channel % 16 == 9 ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
        fluid_synth_program_change(synth_, channel, 0);
    }
    baseGain_ = fluid_synth_get_gain(synth_);
    lastVoiceId_ = -1;
    silentNotes_.Clear();
    mode_ = SynthMode::Unset;
    xgDrums_.assign(static_cast<std::size_t>(channels_), false);
    channelCutsDb_.clear();
    ApplyChannelChoices(0, channels_);
}

void SoundFontSynth::SetRenderChoices(EffectsMode effects, RenderQuality quality)
{
    // A draft is for hearing what a batch will give quickly: effects cost a good part of the rendering.
    effects_ = quality == RenderQuality::Draft ? EffectsMode::Off : effects;
    quality_ = quality;
}

void SoundFontSynth::SetChannelCuts(std::vector<double> cutsDb)
{
    channelCutsDb_ = std::move(cutsDb);
    ApplyChannelChoices(0, channels_);
}

// FluidSynth forgets a channel's generator offsets on a reset of every controller (CC121) and on a system
// reset (GM, GS, XG), and its interpolation on the latter: they are set again after each.
void SoundFontSynth::ApplyChannelChoices(int first, int end)
{
    for (int channel = first; channel < end && channel < channels_; ++channel) {
        if (quality_ == RenderQuality::Draft)
            fluid_synth_set_interp_method(synth_, channel, FLUID_INTERP_LINEAR);
        // An offset to the voices' attenuation in centibels, unscaled (FluidSynth scales by 0.4 only the
        // SoundFont's own attenuation). It acts before the effect sends are taken, so a quieter part has
        // quieter reverb too, and it stays whatever the song does with CC7 and CC11.
        const auto index = static_cast<std::size_t>(channel);
        if (index < channelCutsDb_.size() && channelCutsDb_[index] > 0)
            fluid_synth_set_gen(synth_, channel, GEN_ATTENUATION,
                                static_cast<float>(channelCutsDb_[index] * 10));
        if (effects_ == EffectsMode::File)
            FollowEffectSends(channel);
    }
}

// A channel's send to the reverb (chorus) is taken off, the SoundFont's own send with it, while the
// song's CC91 (CC93) on it is 0, FluidSynth's default; from a value above 0 on, the SoundFont and the song
// set it as they would by default.
void SoundFontSynth::FollowEffectSends(int channel)
{
    constexpr float NoSend = -1000; // tenths of a percent: the whole range
    for (const auto& [controller, generator] :
         {std::pair{91, GEN_REVERBSEND}, std::pair{93, GEN_CHORUSSEND}}) {
        int value = 0;
        fluid_synth_get_cc(synth_, channel, controller, &value);
        fluid_synth_set_gen(synth_, channel, generator, value > 0 ? 0.0f : NoSend);
    }
}

void SoundFontSynth::SetOverlays(std::vector<std::shared_ptr<OverlaySoundFont>> overlays)
{
    overlays_ = std::move(overlays);
}

// FluidSynth numbers every Note On's voices above all earlier ones (stolen voices too), so a Note On after
// which no playing voice is newer than the newest seen before started none: its instrument has no sample
// for that key and velocity.
void SoundFontSynth::NoteOn(int channel, int key, int velocity)
{
    fluid_synth_noteon(synth_, channel, key, velocity);
    if (velocity == 0)
        return;
    voices_.assign(static_cast<std::size_t>(fluid_synth_get_polyphony(synth_)) + 1, nullptr);
    fluid_synth_get_voicelist(synth_, voices_.data(), static_cast<int>(voices_.size()), -1);
    long long newest = lastVoiceId_;
    for (fluid_voice_t* voice : voices_) {
        if (voice == nullptr)
            break;
        newest = std::max(newest, static_cast<long long>(fluid_voice_get_id(voice)));
    }
    if (newest > lastVoiceId_) {
        lastVoiceId_ = newest;
        return;
    }
    fluid_preset_t* preset = fluid_synth_get_channel_preset(synth_, channel);
    const char* name = preset != nullptr ? fluid_preset_get_name(preset) : nullptr;
    silentNotes_.Add(
        name != nullptr ? name : "channel " + std::to_string(channel % 16 + 1) + " (no instrument)", key);
}

void SoundFontSynth::Apply(const MidiEvent& event, const unsigned char* sysexData)
{
    const int channel = std::min(16 * event.port + (event.status & 0x0F), channels_ - 1);
    switch (event.status & 0xF0) {
    case 0x80:
        fluid_synth_noteoff(synth_, channel, event.data1);
        break;
    case 0x90:
        NoteOn(channel, event.data1, event.data2);
        break;
    case 0xA0:
        fluid_synth_key_pressure(synth_, channel, event.data1, event.data2);
        break;
    case 0xB0:
        // XG selects a drum kit with bank MSB 127 on any channel; GS-style bank handling does not know it.
        // Under GS the same number is a melodic variation bank, which FluidSynth's GS handling selects.
        if (event.data1 == 0 && event.data2 == DrumBankMsb && mode_ != SynthMode::Gs) {
            xgDrums_[channel] = true;
            fluid_synth_set_channel_type(synth_, channel, CHANNEL_TYPE_DRUM);
            break;
        }
        if (event.data1 == 0 && xgDrums_[channel]) {
            xgDrums_[channel] = false;
            fluid_synth_set_channel_type(synth_, channel, CHANNEL_TYPE_MELODIC);
        }
        fluid_synth_cc(synth_, channel, event.data1, event.data2);
        if (event.data1 == 121)
            ApplyChannelChoices(channel, channel + 1);
        else if (effects_ == EffectsMode::File && (event.data1 == 91 || event.data1 == 93))
            FollowEffectSends(channel);
        break;
    case 0xC0:
        fluid_synth_program_change(synth_, channel, event.data1);
        break;
    case 0xD0:
        fluid_synth_channel_pressure(synth_, channel, event.data1);
        break;
    case 0xE0:
        fluid_synth_pitch_bend(synth_, channel, event.data1 | (event.data2 << 7));
        break;
    case 0xF0:
        if (event.sysexLength > 0)
            ApplySysEx(sysexData + event.sysexOffset, static_cast<int>(event.sysexLength), event.port);
        break;
    default:
        break;
    }
}

void SoundFontSynth::ApplySysEx(const unsigned char* body, int length, int port)
{
    const SysExEffect effect = ReadSysEx(body, static_cast<std::size_t>(length));
    // With one port FluidSynth handles the message itself. With several, a reset or a part's message
    // belongs to the unit on the port it came in on: FluidSynth would reset or address port 1's channels.
    const bool onePort = channels_ == 16;
    if (onePort || (!effect.mode && !effect.rhythmPartChannel))
        fluid_synth_sysex(synth_, reinterpret_cast<const char*>(body), length, nullptr, nullptr, nullptr, 0);
    if (!onePort && effect.rhythmPartChannel) {
        const int channel = 16 * port + *effect.rhythmPartChannel;
        xgDrums_[static_cast<std::size_t>(channel)] = false;
        fluid_synth_set_channel_type(synth_, channel,
                                     effect.rhythmPartDrums ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
        fluid_synth_program_change(synth_, channel, 0);
    }
    if (effect.mode) {
        // FluidSynth resets its channels on these messages (drum channel types included); so do we, and
        // a reset brings the master volume back to full.
        mode_ = *effect.mode;
        if (onePort)
            std::fill(xgDrums_.begin(), xgDrums_.end(), false);
        else
            ResetPort(port);
        fluid_synth_set_gain(synth_, static_cast<float>(baseGain_));
        ApplyChannelChoices(onePort ? 0 : 16 * port, onePort ? channels_ : 16 * port + 16);
    }
    // FluidSynth ignores master volume messages; its gain is the same thing.
    if (effect.masterLevel)
        fluid_synth_set_gain(synth_, static_cast<float>(baseGain_ * *effect.masterLevel));
}

// What FluidSynth's own reset does to a channel, for the 16 channels of one port.
void SoundFontSynth::ResetPort(int port)
{
    for (int channel = 16 * port; channel < 16 * port + 16 && channel < channels_; ++channel) {
        xgDrums_[static_cast<std::size_t>(channel)] = false;
        fluid_synth_all_sounds_off(synth_, channel);
        fluid_synth_set_channel_type(synth_, channel,
                                     channel % 16 == 9 ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
        fluid_synth_cc(synth_, channel, 121, 0); // reset all controllers
        fluid_synth_cc(synth_, channel, 7, 100);
        fluid_synth_cc(synth_, channel, 10, 64);
        fluid_synth_cc(synth_, channel, 0, 0);
        fluid_synth_cc(synth_, channel, 32, 0);
        fluid_synth_program_change(synth_, channel, 0);
        fluid_synth_pitch_wheel_sens(synth_, channel, 2);
    }
}

void SoundFontSynth::ReleaseAll()
{
    for (int channel = 0; channel < channels_; ++channel) {
        fluid_synth_cc(synth_, channel, 64, 0);  // sustain
        fluid_synth_cc(synth_, channel, 66, 0);  // sostenuto
        fluid_synth_cc(synth_, channel, 123, 0); // all notes off
    }
}

void SoundFontSynth::Render(float* interleaved, int frames)
{
    fluid_synth_write_float(synth_, frames, interleaved, 0, 2, interleaved, 1, 2);
}

void SoundFontSynth::SplitParts(bool split, bool effectsPerPart)
{
    split_ = split;
    effectsPerPart_ = effectsPerPart;
}

void SoundFontSynth::RenderParts(int frames, float** dry, float** effects)
{
    fluid_synth_process(synth_, frames, 4 * EffectUnits(), effects, 2 * channels_, dry);
}

} // namespace quenbrook
