#include "DestinationClaim.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

} // namespace

ClaimedDestination ClaimUniqueFileName(const std::string& fileName, const NameTakenTest& isTaken,
                                       std::string_view delimiters)
{
    ClaimedDestination claim;
    std::string candidate = fileName;
    for (long long n = 2;; candidate = NumberedFileName(fileName, n++, delimiters)) {
        if (isTaken(candidate))
            continue;
        const int fd = CreateNew(candidate);
        if (fd < 0 && errno == EEXIST)
            continue;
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
