#include "FileNaming.h"

#include "FormatLabels.h"

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

namespace quenbrook {
namespace {

// For entries whose attributes cannot be read: does a listing of the folder show the name?
bool FolderListingHas(const std::string& path)
{
    const std::string folder = ExtractFilePath(path);
    const std::string name = ExtractFileName(path);
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return false;
    bool found = false;
    while (const dirent* entry = readdir(dir)) {
        if (name == entry->d_name) {
            found = true;
            break;
        }
    }
    closedir(dir);
    return found;
}

} // namespace

bool IsNameTaken(const std::string& path)
{
    struct stat info
    {
    };
    if (stat(path.c_str(), &info) == 0)
        return !S_ISDIR(info.st_mode);
    // A dangling symbolic link still occupies the name: writing there would create a file elsewhere.
    if (lstat(path.c_str(), &info) == 0)
        return true;
    if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG || errno == EINVAL)
        return false;
    return FolderListingHas(path);
}

std::string NumberedFileName(std::string_view fileName, long long n, std::string_view delimiters,
                             std::size_t maxNameBytes)
{
    const std::string extension = ExtractFileExt(fileName, delimiters);
    std::string stem(fileName.substr(0, fileName.size() - extension.size()));
    const std::string number = "(" + std::to_string(n) + ")";
    const std::size_t nameStart = ExtractFilePath(stem, delimiters).size();
    const std::size_t room =
        maxNameBytes > number.size() + extension.size() ? maxNameBytes - number.size() - extension.size() : 0;
    if (stem.size() - nameStart > room) {
        std::size_t cut = nameStart + room;
        while (cut > nameStart && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80)
            --cut;
        stem.resize(cut);
    }
    return stem + number + extension;
}

std::string UniqueFileName(const std::string& fileName, const NameTakenTest& isTaken,
                           std::string_view delimiters)
{
    std::string candidate = fileName;
    for (long long n = 2; isTaken(candidate); ++n)
        candidate = NumberedFileName(fileName, n, delimiters);
    return candidate;
}

std::string OutputExtension()
{
    return AsciiLowerCase(std::string(".") + TargetFormatLabel);
}

std::string DestinationCandidate(const std::string& sourceFullPath, const std::string& caption,
                                 bool sameFolder, const std::string& outputFolder,
                                 std::string_view delimiters, const std::string& extension)
{
    const std::string ending = extension.empty() ? OutputExtension() : extension;
    if (sameFolder)
        return ChangeFileExt(sourceFullPath, ending, delimiters);
    const char separator = delimiters.front();
    std::string folder = outputFolder;
    if (folder.empty() || folder.back() != separator)
        folder += separator;
    return folder + ChangeFileExt(caption, ending, delimiters);
}

} // namespace quenbrook
