#include "SongFolderWalk.h"

#include "FilePaths.h"
#include "NaturalOrder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quenbrook {
namespace {

struct Listed
{
    std::string name;
    bool folder = false;
};

std::string Joined(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// What a song name found in a folder is: a readable song, or why not.
SongFolderEntry Examine(const std::string& path, const std::string& relative)
{
    SongFolderEntry entry{SongFolderEntry::Kind::Song, path, relative, 0};
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0) {
        entry.kind = SongFolderEntry::Kind::UnreadableFile;
        entry.error = errno;
        return entry;
    }
    if (!S_ISREG(info.st_mode)) {
        entry.kind = SongFolderEntry::Kind::NotAFile;
        return entry;
    }
    // Non-blocking in case the name was swapped for a FIFO since the check above.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        entry.kind = SongFolderEntry::Kind::UnreadableFile;
        entry.error = errno;
        return entry;
    }
    ::close(fd);
    return entry;
}

void Walk(const std::string& folder, const std::string& relative, std::vector<SongFolderEntry>& found)
{
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) {
        found.push_back({SongFolderEntry::Kind::UnreadableFolder, folder, relative, errno});
        return;
    }
    std::vector<Listed> names;
    int listingError = 0;
    for (;;) {
        errno = 0;
        const dirent* item = ::readdir(listing);
        if (item == nullptr) {
            listingError = errno;
            break;
        }
        const std::string name = item->d_name;
        if (name.empty() || name.front() == '.')
            continue;
        const std::string path = Joined(folder, name);
        struct stat info
        {
        };
        const bool known = ::lstat(path.c_str(), &info) == 0;
        if (known && S_ISDIR(info.st_mode)) {
            names.push_back({name, true});
        } else if (IsSongName(name)) {
            // A linked folder is not entered, whatever its name; a link that leads nowhere is left to
            // Examine, which says so.
            struct stat target
            {
            };
            if (!(known && S_ISLNK(info.st_mode) && ::stat(path.c_str(), &target) == 0 &&
                  S_ISDIR(target.st_mode)))
                names.push_back({name, false});
        }
    }
    ::closedir(listing);
    std::sort(names.begin(), names.end(),
              [](const Listed& a, const Listed& b) { return NaturallyBefore(a.name, b.name); });
    for (const Listed& listed : names) {
        const std::string path = Joined(folder, listed.name);
        const std::string below = relative.empty() ? listed.name : relative + "/" + listed.name;
        if (listed.folder)
            Walk(path, below, found);
        else
            found.push_back(Examine(path, below));
    }
    // A listing that broke off is reported after what it gave.
    if (listingError != 0)
        found.push_back({SongFolderEntry::Kind::UnreadableFolder, folder, relative, listingError});
}

} // namespace

bool IsSongName(std::string_view path)
{
    const std::string extension = AsciiLowerCase(ExtractFileExt(path, PosixDelimiters));
    return extension == ".mid" || extension == ".midi" || extension == ".kar" || extension == ".rmi";
}

std::vector<SongFolderEntry> WalkSongFolder(const std::string& folder)
{
    std::vector<SongFolderEntry> found;
    Walk(folder, {}, found);
    return found;
}

std::string ProblemText(const SongFolderEntry& entry)
{
    switch (entry.kind) {
    case SongFolderEntry::Kind::UnreadableFolder:
        return std::string("cannot read the folder: ") + std::strerror(entry.error);
    case SongFolderEntry::Kind::UnreadableFile:
        // As the MIDI reader words it, so a song reads the same whichever step found it unreadable.
        return std::string("the file cannot be read (") + std::strerror(entry.error) + ")";
    case SongFolderEntry::Kind::NotAFile:
        return "this is not a regular file (a pipe, socket or device), not a MIDI file";
    case SongFolderEntry::Kind::Song:
        break;
    }
    return {};
}

} // namespace quenbrook
