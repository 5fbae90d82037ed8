#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The hidden files a song is made in (".quenbrook-part-...") and tags are rewritten through
// (".quenbrook-tag-..."), as found in `folder`.
inline std::vector<std::string> HiddenFilesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(".quenbrook-", 0) == 0)
            found.push_back(name);
    }
    return found;
}

// The size of the song being made in `folder` right now; 0 while there is none.
inline std::uintmax_t WorkFileSize(const std::filesystem::path& folder)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename().string().rfind(".quenbrook-part-", 0) == 0) {
            const std::uintmax_t size = std::filesystem::file_size(entry.path(), error);
            return error ? 0 : size;
        }
    }
    return 0;
}
