#include "OverlaySoundFont.h"

#include "SoundFontCheck.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fluidsynth.h>
#include <mutex>
#include <stdexcept>

namespace quenbrook {
namespace {

// FluidSynth's loader opens fonts by name; a memory font's name carries the address of its bytes. The
// serial number keeps two fonts that come to live at the same address apart in FluidSynth's sample cache,
// which is keyed by name.
struct MemoryFile
{
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t at = 0;
};

constexpr const char* MemoryPrefix = "quenbrook-memory:";

void* OpenMemory(const char* name)
{
    unsigned long long serial = 0;
    void* data = nullptr;
    std::size_t size = 0;
    if (std::strncmp(name, MemoryPrefix, std::strlen(MemoryPrefix)) != 0 ||
        std::sscanf(name + std::strlen(MemoryPrefix), "%llu:%p:%zu", &serial, &data, &size) != 3)
        return nullptr;
    return new MemoryFile{static_cast<const std::uint8_t*>(data), size, 0};
}

int ReadMemory(void* buffer, fluid_long_long_t count, void* handle)
{
    auto* file = static_cast<MemoryFile*>(handle);
    if (count < 0 || static_cast<std::size_t>(count) > file->size - file->at)
        return FLUID_FAILED;
    std::memcpy(buffer, file->data + file->at, static_cast<std::size_t>(count));
    file->at += static_cast<std::size_t>(count);
    return FLUID_OK;
}

int SeekMemory(void* handle, fluid_long_long_t offset, int origin)
{
    auto* file = static_cast<MemoryFile*>(handle);
    const long long base = origin == SEEK_SET   ? 0
                           : origin == SEEK_CUR ? static_cast<long long>(file->at)
                           : origin == SEEK_END ? static_cast<long long>(file->size)
                                                : -1;
    const long long target = base + offset;
    if (base < 0 || target < 0 || target > static_cast<long long>(file->size))
        return FLUID_FAILED;
    file->at = static_cast<std::size_t>(target);
    return FLUID_OK;
}

fluid_long_long_t TellMemory(void* handle)
{
    return static_cast<fluid_long_long_t>(static_cast<MemoryFile*>(handle)->at);
}

int CloseMemory(void* handle)
{
    delete static_cast<MemoryFile*>(handle);
    return FLUID_OK;
}

std::atomic<unsigned long long> nextSerial{1};

} // namespace

std::shared_ptr<OverlaySoundFont> OverlaySoundFont::FromMemory(std::vector<std::uint8_t> bytes,
                                                               int sampleRate)
{
    // FluidSynth's loader trusts what a SoundFont says of itself; a song's own one is checked first.
    if (const SoundFontCheck check = CheckSoundFont(bytes); !check.Accepted())
        throw std::runtime_error("the RMID file's embedded SoundFont " + check.refusal);
    auto font = std::make_shared<OverlaySoundFont>();
    font->bytes_ = std::move(bytes);
    char name[128];
    std::snprintf(name, sizeof name, "%s%llu:%p:%zu", MemoryPrefix, nextSerial++,
                  static_cast<const void*>(font->bytes_.data()), font->bytes_.size());
    font->Load(name, sampleRate, true);
    return font;
}

OverlaySoundFont::~OverlaySoundFont()
{
    if (holder_ != nullptr)
        delete_fluid_synth(holder_);
    if (settings_ != nullptr)
        delete_fluid_settings(settings_);
}

void OverlaySoundFont::Load(const std::string& name, int sampleRate, bool fromMemory)
{
    settings_ = new_fluid_settings();
    if (settings_ == nullptr)
        throw std::runtime_error("the synthesizer cannot be started (out of memory)");
    fluid_settings_setnum(settings_, "synth.sample-rate", sampleRate);
    fluid_settings_setint(settings_, "synth.lock-memory", 0);
    holder_ = new_fluid_synth(settings_);
    if (holder_ == nullptr)
        throw std::runtime_error("the synthesizer cannot be started");
    if (fromMemory) {
        // The synthesizer owns the loader and tries it before its own file loader.
        fluid_sfloader_t* loader = new_fluid_defsfloader(settings_);
        if (loader == nullptr)
            throw std::runtime_error("the synthesizer cannot be started (out of memory)");
        fluid_sfloader_set_callbacks(loader, OpenMemory, ReadMemory, SeekMemory, TellMemory, CloseMemory);
        fluid_synth_add_sfloader(holder_, loader);
    }
    // Loads one at a time, as the main font does, so that FluidSynth's sample cache is hit.
    static std::mutex loading;
    int id = FLUID_FAILED;
    {
        std::lock_guard guard(loading);
        id = fluid_synth_sfload(holder_, name.c_str(), 0);
    }
    font_ = id == FLUID_FAILED ? nullptr : fluid_synth_get_sfont_by_id(holder_, id);
    if (font_ == nullptr)
        throw std::runtime_error(fromMemory
                                     ? "the RMID file's embedded SoundFont cannot be loaded (damaged)"
                                     : "the SoundFont " + name + " cannot be loaded (damaged or truncated)");
}

} // namespace quenbrook
