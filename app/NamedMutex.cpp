#include "NamedMutex.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace quenbrook {

void CreateNamedMutex(const char* name)
{
#ifdef _WIN32
    CreateMutexA(nullptr, FALSE, name);
#else
    // An abstract socket's name belongs to the process holding it and vanishes when the process dies,
    // however it ends. The descriptor is deliberately never closed.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t length = std::min(std::strlen(name), sizeof(address.sun_path) - 1);
    std::memcpy(address.sun_path + 1, name, length);
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), size) != 0)
        ::close(fd); // another instance holds the name: nothing to keep
#endif
}

} // namespace quenbrook
