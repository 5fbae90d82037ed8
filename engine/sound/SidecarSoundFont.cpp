#include "OverlaySoundFont.h"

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
    if (name.size() < 5 || name.front() == '.')
        return false;
    std::string extension = name.substr(name.size() - 4);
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
    auto font = std::make_shared<OverlaySoundFont>();
    font->Load(path, sampleRate, false);
    return font;
}

std::optional<std::string> FindSidecarSoundFont(const std::string& songPath)
{
    const std::size_t slash = songPath.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "./" : songPath.substr(0, slash + 1);
    std::string stem = slash == std::string::npos ? songPath : songPath.substr(slash + 1);
    if (const std::size_t dot = stem.find_last_of('.'); dot != std::string::npos && dot > 0)
        stem.resize(dot);
    for (const char* extension : {".sf2", ".sf3", ".SF2", ".SF3"})
        if (IsRegularFile(folder + stem + extension))
            return folder + stem + extension;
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
    return found == 1 ? only : std::nullopt;
}

std::shared_ptr<OverlaySoundFont> SidecarCache::For(const std::string& songPath, int sampleRate)
{
    const auto path = FindSidecarSoundFont(songPath);
    if (!path)
        return nullptr;
    if (!font_ || *path != path_) {
        font_.reset(); // the previous one goes before the next one loads: one at a time in memory
        path_.clear();
        font_ = OverlaySoundFont::FromFile(*path, sampleRate);
        path_ = *path;
    }
    return font_;
}

} // namespace quenbrook
