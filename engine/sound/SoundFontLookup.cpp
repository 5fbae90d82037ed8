#include "SoundFontLookup.h"

#include <stdexcept>
#include <sys/stat.h>

namespace quenbrook {

std::vector<std::string> SoundFontCandidates(const std::string& appPath,
                                             const std::vector<std::string>& systemFonts)
{
    std::vector<std::string> candidates{appPath + "midi.sf2"};
    candidates.insert(candidates.end(), systemFonts.begin(), systemFonts.end());
    return candidates;
}

std::string FindSoundFont(const std::string& appPath, const std::vector<std::string>& systemFonts)
{
    const std::vector<std::string> candidates = SoundFontCandidates(appPath, systemFonts);
    for (const std::string& candidate : candidates) {
        // A link to a removed font is as good as no font; a folder of that name is no font either.
        struct stat info
        {
        };
        if (stat(candidate.c_str(), &info) == 0 && !S_ISDIR(info.st_mode))
            return candidate;
    }
    std::string places;
    for (const std::string& candidate : candidates)
        places += (places.empty() ? "" : ", ") + candidate;
    throw std::runtime_error("no SoundFont found (looked for " + places + ")");
}

} // namespace quenbrook
