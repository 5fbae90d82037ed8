#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_sfont_t fluid_sfont_t;

namespace quenbrook {

// A SoundFont that a song's synthesizer stacks over the chosen one: its presets win, and whatever it lacks
// still comes from below. Loaded into a holder synthesizer of its own, like the main font.
class OverlaySoundFont
{
  public:
    // An RMID's embedded SoundFont (a whole "RIFF sfbk" form), loaded from memory through FluidSynth's
    // loader callbacks. Throws std::runtime_error with the reason when CheckSoundFont refuses it or
    // FluidSynth cannot load it.
    static std::shared_ptr<OverlaySoundFont> FromMemory(std::vector<std::uint8_t> bytes, int sampleRate);
    // A SoundFont file beside a song. Throws std::runtime_error naming it and the reason when
    // CheckSoundFontFile refuses it or it cannot be loaded.
    static std::shared_ptr<OverlaySoundFont> FromFile(const std::string& path, int sampleRate);

    ~OverlaySoundFont();
    OverlaySoundFont(const OverlaySoundFont&) = delete;
    OverlaySoundFont& operator=(const OverlaySoundFont&) = delete;

    fluid_sfont_t* Font() const { return font_; }

    // Public for make_shared; use the factories.
    OverlaySoundFont() = default;

  private:
    void Load(const std::string& name, int sampleRate, bool fromMemory);

    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* holder_ = nullptr;
    fluid_sfont_t* font_ = nullptr;
    std::vector<std::uint8_t> bytes_; // what a memory load reads from
};

// The SoundFont that belongs to a song, if any: "song.sf2" or "song.sf3" beside it, else the only .sf2 or
// .sf3 file in its folder (none when there are several).
std::optional<std::string> FindSidecarSoundFont(const std::string& songPath);

// The sidecar SoundFonts of one engine's songs, loaded once while consecutive songs share them: a folder of
// songs with one font loads it once. Only the latest is kept, so a worker never holds more than one.
class SidecarCache
{
  public:
    // FindSidecarSoundFont, with the folder's listing remembered while the folder is unchanged: a folder of
    // thousands of songs is read once, not once a song.
    std::optional<std::string> Find(const std::string& songPath);
    // The font at `path` (from Find), loaded or kept. Throws when it cannot be loaded.
    std::shared_ptr<OverlaySoundFont> Load(const std::string& path, int sampleRate);

  private:
    std::string path_;
    std::shared_ptr<OverlaySoundFont> font_;
    std::string folder_; // the folder last listed, its change time, and its only font
    std::int64_t folderChanged_ = -1;
    std::optional<std::string> onlyFont_;
};

} // namespace quenbrook
