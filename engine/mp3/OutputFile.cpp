#include "OutputFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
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

std::string RandomSuffix()
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
    std::string suffix(8, ' ');
    for (char& c : suffix)
        c = Letters[pick(generator)];
    return suffix;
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
        path_ = folder + WorkFilePrefix + RandomSuffix();
        // The mode the encoder itself would give a new MP3, as the published file keeps it.
        do {
            fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
        } while (fd_ < 0 && errno == EINTR);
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
      fd_(std::exchange(other.fd_, -1)), published_(other.published_)
{
}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept
{
    if (this != &other) {
        Discard();
        destination_ = std::move(other.destination_);
        path_ = std::exchange(other.path_, {});
        fd_ = std::exchange(other.fd_, -1);
        published_ = other.published_;
    }
    return *this;
}

void OutputFile::Discard() noexcept
{
    if (!published_ && !path_.empty())
        unlink(path_.c_str());
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
    path_.clear();
}

void OutputFile::Publish(const std::optional<ClaimIdentity>& claim)
{
    if (published_)
        return;
    const auto refuse = [&](const std::string& why) {
        throw std::runtime_error(destination_ + " " + why + "; the new file was not put there");
    };
    if (!claim) {
        if (Rename2(path_, destination_, RENAME_NOREPLACE) == 0) {
            published_ = true;
            return;
        }
        if (errno == EEXIST)
            refuse("exists");
        if (errno != EINVAL && errno != ENOSYS)
            refuse(std::string("cannot be written: ") + std::strerror(errno));
        // A file system without renameat2's flags: a hard link never replaces anything either.
        if (link(path_.c_str(), destination_.c_str()) != 0)
            refuse(errno == EEXIST ? "exists" : std::string("cannot be written: ") + std::strerror(errno));
        unlink(path_.c_str());
        published_ = true;
        return;
    }
    // Swap the finished file and the claim in one step, then look at what came out: our empty claim is
    // removed; anything else someone put there meanwhile is swapped back, untouched.
    if (Rename2(path_, destination_, RENAME_EXCHANGE) == 0) {
        struct stat info
        {
        };
        if (lstat(path_.c_str(), &info) == 0 && SameEmptyFile(info, *claim)) {
            unlink(path_.c_str());
            published_ = true;
            return;
        }
        Rename2(path_, destination_, RENAME_EXCHANGE);
        refuse("is no longer the empty file claimed for it");
    }
    if (errno == ENOENT) {
        // The claim was taken away; the name may be used if it is still free.
        if (Rename2(path_, destination_, RENAME_NOREPLACE) == 0) {
            published_ = true;
            return;
        }
        refuse("is no longer the empty file claimed for it");
    }
    if (errno != EINVAL && errno != ENOSYS)
        refuse(std::string("cannot be written: ") + std::strerror(errno));
    // Without the exchange: check, then rename; a swap in between is the one thing this cannot see.
    struct stat info
    {
    };
    if (lstat(destination_.c_str(), &info) != 0 || !SameEmptyFile(info, *claim))
        refuse("is no longer the empty file claimed for it");
    if (rename(path_.c_str(), destination_.c_str()) != 0)
        refuse(std::string("cannot be written: ") + std::strerror(errno));
    published_ = true;
}

int RemoveLeftoverWorkFiles(const std::string& folder) noexcept
{
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return 0;
    int removed = 0;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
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
