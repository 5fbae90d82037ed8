/*
 * Writes a buffer to a descriptor in full, looping over partial writes and retrying calls
 * interrupted by a signal.
 */
#include "FdWriter.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

namespace quenbrook {

void WriteAllTo(int fd, const void* data, std::size_t size, const std::string& name)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size > 0) {
        const ssize_t written = write(fd, bytes, size);
        // A write interrupted by a signal (EINTR) is retried with nothing written.
        if (written < 0 && errno == EINTR)
            continue;
        // A write that returns 0 sets no errno, so it is reported as ENOSPC.
        if (written <= 0)
            throw std::runtime_error("cannot write " + name + ": " +
                                     std::strerror(written < 0 ? errno : ENOSPC));
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

} // namespace quenbrook
