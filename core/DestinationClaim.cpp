#include "DestinationClaim.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quenbrook {
namespace {

// The mode is the one the encoder itself would create the file with.
int CreateNew(const std::string& path)
{
    int fd;
    do {
        fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// An empty regular file under the name that no live run holds: a claim a killed run left.
int TakeOverLeftClaim(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat info
    {
    };
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0 &&
        flock(fd, LOCK_EX | LOCK_NB) == 0)
        return fd;
    close(fd);
    return -1;
}

} // namespace

ClaimedDestination ClaimUniqueFileName(const std::string& fileName, const NameTakenTest& isTaken,
                                       std::string_view delimiters, bool takeOverLeftClaims)
{
    ClaimedDestination claim;
    std::string candidate = fileName;
    for (long long n = 2;; candidate = NumberedFileName(fileName, n++, delimiters)) {
        int fd = -1;
        if (isTaken(candidate)) {
            if (!takeOverLeftClaims || (fd = TakeOverLeftClaim(candidate)) < 0)
                continue;
        } else if ((fd = CreateNew(candidate)) < 0 && errno == EEXIST) {
            if (!takeOverLeftClaims || (fd = TakeOverLeftClaim(candidate)) < 0)
                continue;
        } else if (fd >= 0) {
            // Held while this run lives, so that a resume beside it never takes it for a killed run's.
            flock(fd, LOCK_EX | LOCK_NB);
        }
        if (fd < 0) {
            claim.error = "cannot create \"" + candidate + "\": " + std::strerror(errno);
            return claim;
        }
        struct stat info
        {
        };
        fstat(fd, &info);
        claim.file.Reset(fd);
        claim.path = candidate;
        claim.device = info.st_dev;
        claim.inode = info.st_ino;
        return claim;
    }
}

bool ReleaseUnwrittenClaim(const ClaimedDestination& claim)
{
    if (claim.path.empty())
        return false;
    struct stat info
    {
    };
    if (lstat(claim.path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size != 0 ||
        info.st_dev != claim.device || info.st_ino != claim.inode)
        return false;
    return unlink(claim.path.c_str()) == 0;
}

} // namespace quenbrook
