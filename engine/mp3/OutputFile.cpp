#include "OutputFile.h"

#include "UnfinishedFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace quenbrook {
namespace {

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool SameEmptyFile(const struct stat& info, const ClaimIdentity& claim)
{
    return S_ISREG(info.st_mode) && info.st_size == 0 && info.st_dev == claim.device &&
           info.st_ino == claim.inode;
}

int Rename2(const std::string& from, const std::string& to, unsigned flags)
{
    return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags);
}

} // namespace

OutputFile::OutputFile(const std::string& destination) : destination_(destination)
{
    const std::string folder = FolderOf(destination);
    for (int attempt = 0; fd_ < 0; ++attempt) {
        path_ = folder + WorkFilePrefix + RandomNameSuffix(8);
        // Registered before it exists, as mkostemp's name would be, so a second signal at any moment finds
        // it.
        slot_ = RegisterUnfinishedFile(path_);
        // The mode the encoder itself would give a new MP3, as the published file keeps it.
        do {
            fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
        } while (fd_ < 0 && errno == EINTR);
        if (fd_ < 0) {
            UnregisterUnfinishedFile(std::exchange(slot_, -1));
        }
        if (fd_ < 0 && (errno != EEXIST || attempt == 100)) {
            const int error = errno;
            path_.clear();
            throw std::runtime_error("cannot create a file in " +
                                     (folder.empty() ? std::string(".") : folder) + ": " +
                                     std::strerror(error));
        }
    }
    flock(fd_, LOCK_EX | LOCK_NB);
}

OutputFile::~OutputFile()
{
    Discard();
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : destination_(std::move(other.destination_)), path_(std::exchange(other.path_, {})),
      fd_(std::exchange(other.fd_, -1)), slot_(std::exchange(other.slot_, -1)), published_(other.published_)
{
}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept
{
    if (this != &other) {
        Discard();
        destination_ = std::move(other.destination_);
        path_ = std::exchange(other.path_, {});
        fd_ = std::exchange(other.fd_, -1);
        slot_ = std::exchange(other.slot_, -1);
        published_ = other.published_;
    }
    return *this;
}

void OutputFile::Discard() noexcept
{
    UnregisterUnfinishedFile(std::exchange(slot_, -1));
    if (!published_ && !path_.empty())
        unlink(path_.c_str());
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
    path_.clear();
}

// Every move is by name, and anyone who may write to the folder can swap our hidden name for something
// else; so each move is checked afterwards against the file we hold open, and undone when it moved
// anything but that file.
void OutputFile::Publish(const std::optional<ClaimIdentity>& claim)
{
    if (published_)
        return;
    // From here on the hidden name may be gone or someone else's: a second signal must not remove it.
    UnregisterUnfinishedFile(std::exchange(slot_, -1));
    const auto refuse = [&](const std::string& why) {
        throw std::runtime_error(destination_ + " " + why + "; the new file was not put there");
    };
    struct stat ours
    {
    };
    if (fstat(fd_, &ours) != 0)
        refuse(std::string("cannot be written: ") + std::strerror(errno));
    const auto holds = [&](const std::string& path) {
        struct stat info
        {
        };
        return lstat(path.c_str(), &info) == 0 && info.st_dev == ours.st_dev && info.st_ino == ours.st_ino;
    };
    const std::string replaced = "was made under a hidden name that someone else replaced";
    if (claim) {
        // Swap the finished file and the claim in one step, then look at both sides: our file under the
        // name and our empty claim under the hidden one, or everything is swapped back untouched.
        if (Rename2(path_, destination_, RENAME_EXCHANGE) == 0) {
            struct stat info
            {
            };
            const bool claimBack = lstat(path_.c_str(), &info) == 0 && SameEmptyFile(info, *claim);
            if (claimBack && holds(destination_)) {
                unlink(path_.c_str());
                published_ = true;
                return;
            }
            Rename2(path_, destination_, RENAME_EXCHANGE);
            refuse(claimBack ? replaced : "is no longer the empty file claimed for it");
        }
        if (errno != ENOENT && errno != EINVAL && errno != ENOSYS)
            refuse(std::string("cannot be written: ") + std::strerror(errno));
        if (errno != ENOENT) {
            // Without the exchange: check, then rename; a swap in between is the one thing this cannot see.
            struct stat info
            {
            };
            if (lstat(destination_.c_str(), &info) != 0 || !SameEmptyFile(info, *claim))
                refuse("is no longer the empty file claimed for it");
            if (!holds(path_))
                refuse(replaced);
            if (rename(path_.c_str(), destination_.c_str()) != 0)
                refuse(std::string("cannot be written: ") + std::strerror(errno));
            published_ = true;
            return;
        }
        // The claim was taken away; the name may still be used while it is free.
    }
    if (!holds(path_))
        refuse(replaced);
    if (Rename2(path_, destination_, RENAME_NOREPLACE) != 0) {
        if (errno == EEXIST)
            refuse(claim ? "is no longer the empty file claimed for it" : "exists");
        if (errno != EINVAL && errno != ENOSYS)
            refuse(std::string("cannot be written: ") + std::strerror(errno));
        // A file system without renameat2's flags: a hard link never replaces anything either.
        if (link(path_.c_str(), destination_.c_str()) != 0)
            refuse(errno == EEXIST ? "exists" : std::string("cannot be written: ") + std::strerror(errno));
        unlink(path_.c_str());
    }
    published_ = true;
    if (!holds(destination_)) {
        // Swapped between the look and the move: give the name back as it was found, and say so.
        Rename2(destination_, path_, RENAME_NOREPLACE);
        published_ = false;
        refuse(replaced);
    }
}

namespace {

// A killed run's hidden folder of stems: its files (finished stems and work files alike) and itself.
bool RemoveLeftoverStems(const std::string& path) noexcept
{
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool removed = false;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        if (DIR* dir = fdopendir(dup(fd))) {
            while (const dirent* entry = readdir(dir)) {
                struct stat info
                {
                };
                if (fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
                    unlinkat(fd, entry->d_name, 0);
            }
            closedir(dir);
        }
        removed = rmdir(path.c_str()) == 0;
    }
    close(fd);
    return removed;
}

} // namespace

int RemoveLeftoverWorkFiles(const std::string& folder) noexcept
{
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return 0;
    int removed = 0;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.rfind(StemsStagingPrefix, 0) == 0) {
            removed += RemoveLeftoverStems(prefix + name) ? 1 : 0;
            continue;
        }
        if (name.rfind(WorkFilePrefix, 0) != 0 && name.rfind(TagCopyPrefix, 0) != 0)
            continue;
        const std::string path = prefix + name;
        const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat info
        {
        };
        // A file a live run holds is locked; ours alone are regular files under these names.
        if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat named
            {
            };
            if (lstat(path.c_str(), &named) == 0 && named.st_dev == info.st_dev &&
                named.st_ino == info.st_ino && unlink(path.c_str()) == 0)
                ++removed;
        }
        close(fd);
    }
    closedir(dir);
    return removed;
}

} // namespace quenbrook
