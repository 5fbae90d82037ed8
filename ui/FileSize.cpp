#include "FileSize.h"

#include <QCoreApplication>

#include <QFile>

#include <cerrno>
#include <cstring>
#include <limits>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace quenbrook {
namespace {

QString AccessDenied()
{
    return QCoreApplication::translate("FileSize", "File access denied");
}

std::int32_t ClampedSize(long long bytes)
{
    return bytes > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                            : static_cast<std::int32_t>(bytes);
}

} // namespace

#ifndef _WIN32
QString FileErrorText(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("FileSize", "The specified file was not found");
    case EACCES:
    case EPERM:
    case EISDIR:
        return AccessDenied();
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}
#endif

TFileSize MeasureFileSize(const QString& path)
{
    TFileSize result;
#ifndef _WIN32
    const QByteArray name = QFile::encodeName(path);
    struct stat info
    {
    };
    if (::stat(name.constData(), &info) != 0) {
        result.Error = FileErrorText(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.Error = AccessDenied();
        return result;
    }
    // Non-blocking in case the name was swapped for a FIFO since the check above.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.Error = FileErrorText(errno);
        return result;
    }
    if (::fstat(fd, &info) != 0)
        result.Error = FileErrorText(errno);
    else if (!S_ISREG(info.st_mode))
        result.Error = AccessDenied();
    else
        result.Size = ClampedSize(info.st_size);
    if (::close(fd) != 0 && result.Error.isEmpty())
        result.Error = FileErrorText(errno);
#else
    const QFileInfo info(path);
    if (!info.exists()) {
        result.Error = QCoreApplication::translate("FileSize", "The specified file was not found");
        return result;
    }
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        result.Error = AccessDenied();
        return result;
    }
    result.Size = ClampedSize(file.size());
#endif
    return result;
}

} // namespace quenbrook
