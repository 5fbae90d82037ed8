/*
 * Finds and loads the SoundFont that sits beside a song. A font with the song's own stem and a
 * .sf2 or .sf3 extension wins; otherwise the folder is listed, and only a folder holding exactly
 * one such font gives an answer. SidecarCache::Find does the same but lists a folder again only
 * when its path or modification time changes, and SidecarCache::Load keeps the last loaded font
 * while the same path is asked for. FromFile runs FluidSynth's file-type test and
 * CheckSoundFontFile before Load, so a refused file never reaches FluidSynth's loader.
 */
#include "OverlaySoundFont.h"

#include "SoundFontCheck.h"

#include <dirent.h>
#include <fluidsynth.h>
#include <stdexcept>
#include <sys/stat.h>

namespace quenbrook {
namespace {

bool IsRegularFile(const std::string& path)
{
    struct stat info
    {
    };
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool HasSoundFontExtension(const std::string& name)
{
    // A name shorter than five characters cannot hold a stem and ".sf2"; hidden names starting
    // with '.' are skipped.
    if (name.size() < 5 || name.front() == '.')
        return false;
    std::string extension = name.substr(name.size() - 4);
    // Only the four-character extension is lowercased (ASCII), so "PIANO.SF3" matches.
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return extension == ".sf2" || extension == ".sf3";
}

} // namespace

std::shared_ptr<OverlaySoundFont> OverlaySoundFont::FromFile(const std::string& path, int sampleRate)
{
    if (!IsRegularFile(path) || !fluid_is_soundfont(path.c_str()))
        throw std::runtime_error("the SoundFont " + path + " beside the song is not a SoundFont file");
    if (const SoundFontCheck check = CheckSoundFontFile(path); !check.Accepted())
        throw std::runtime_error("the SoundFont " + path + " beside the song " + check.refusal);
    auto font = std::make_shared<OverlaySoundFont>();
    font->Load(path, sampleRate, false);
    return font;
}

namespace {

struct SongPlace
{
    std::string folder; // ending in "/"
    std::string stem;   // the file name without its extension
};

SongPlace PlaceOf(const std::string& songPath)
{
    const std::size_t slash = songPath.find_last_of('/');
    // A path without a slash is taken as being in "./", so folder + name still forms a path;
    // "songs/tune.mid" gives folder "songs/" and stem "tune".
    SongPlace place{slash == std::string::npos ? "./" : songPath.substr(0, slash + 1),
                    slash == std::string::npos ? songPath : songPath.substr(slash + 1)};
    // dot > 0 keeps a name like ".mid" whole as its stem; "tune.v2.mid" becomes "tune.v2".
    if (const std::size_t dot = place.stem.find_last_of('.'); dot != std::string::npos && dot > 0)
        place.stem.resize(dot);
    return place;
}

std::optional<std::string> SongsOwnFont(const SongPlace& place)
{
    // Only these four spellings are tried here, so "tune.Sf2" is not the song's own font, though
    // the folder listing would still accept it.
    for (const char* extension : {".sf2", ".sf3", ".SF2", ".SF3"})
        if (IsRegularFile(place.folder + place.stem + extension))
            return place.folder + place.stem + extension;
    return std::nullopt;
}

// The only SoundFont in the folder; none when there are several, as which one is meant cannot be told.
std::optional<std::string> OnlyFontIn(const std::string& folder)
{
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return std::nullopt;
    std::optional<std::string> only;
    int found = 0;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (HasSoundFontExtension(name) && IsRegularFile(folder + name)) {
            only = folder + name;
            ++found;
        }
    }
    closedir(dir);
    // found counts every match, so two fonts give none rather than the last one read.
    return found == 1 ? only : std::nullopt;
}

std::int64_t ChangeTime(const std::string& folder)
{
    struct stat info
    {
    };
    if (stat(folder.c_str(), &info) != 0)
        return -1;
    // Seconds and nanoseconds together, so a change within the same second still gives a different
    // value.
    return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

} // namespace

std::optional<std::string> FindSidecarSoundFont(const std::string& songPath)
{
    const SongPlace place = PlaceOf(songPath);
    if (auto own = SongsOwnFont(place))
        return own;
    return OnlyFontIn(place.folder);
}

std::optional<std::string> SidecarCache::Find(const std::string& songPath)
{
    const SongPlace place = PlaceOf(songPath);
    if (auto own = SongsOwnFont(place))
        return own;
    const std::int64_t changed = ChangeTime(place.folder);
    // changed < 0 forces a new listing whenever stat fails, since a remembered -1 would otherwise
    // match.
    if (place.folder != folder_ || changed != folderChanged_ || changed < 0) {
        onlyFont_ = OnlyFontIn(place.folder);
        folder_ = place.folder;
        folderChanged_ = changed;
    }
    return onlyFont_;
}

std::shared_ptr<OverlaySoundFont> SidecarCache::Load(const std::string& path, int sampleRate)
{
    if (!font_ || path != path_) {
        font_.reset(); // the previous one goes before the next one loads: one at a time in memory
        // Cleared before FromFile, so if it throws, the cache holds neither font nor path and the
        // next call loads again.
        path_.clear();
        font_ = OverlaySoundFont::FromFile(path, sampleRate);
        path_ = path;
    }
    return font_;
}

} // namespace quenbrook
