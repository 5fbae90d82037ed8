/*
 * Maps the two Windows shell folder numbers onto Qt's writable music and movies locations, giving
 * the path with native separators and a closing separator; any other number yields an empty
 * string.
 */
#include "ShellFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace quenbrook {

QString GetSpecialFolderPath(int folder)
{
    QStandardPaths::StandardLocation location;
    switch (folder) {
    case CsidlMyMusic:
        location = QStandardPaths::MusicLocation;
        break;
    case CsidlMyVideo:
        location = QStandardPaths::MoviesLocation;
        break;
    default:
        return {};
    }
    QString path = QDir::toNativeSeparators(QStandardPaths::writableLocation(location));
    if (path.isEmpty())
        return {};
    if (!path.endsWith(QDir::separator()))
        path += QDir::separator();
    return path;
}

} // namespace quenbrook
