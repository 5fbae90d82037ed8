#include "FolderSongs.h"

#include "FileSize.h"
#include "SongFolderWalk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

namespace quenbrook {
namespace {

QString ProblemOf(const SongFolderEntry& entry)
{
    switch (entry.kind) {
    case SongFolderEntry::Kind::UnreadableFolder:
        if (entry.error == EACCES || entry.error == EPERM)
            return QCoreApplication::translate("FolderSongs", "Folder access denied");
        return QCoreApplication::translate("FolderSongs", "The folder cannot be read: %1")
            .arg(QString::fromLocal8Bit(std::strerror(entry.error)));
    case SongFolderEntry::Kind::UnreadableFile:
        return FileErrorText(entry.error);
    case SongFolderEntry::Kind::NotAFile:
        // What the list says of a pipe or device named directly.
        return FileErrorText(EACCES);
    case SongFolderEntry::Kind::Song:
        break;
    }
    return {};
}

} // namespace

QList<TFolderEntry> SongsInFolder(const QString& folder)
{
    QList<TFolderEntry> entries;
    for (const SongFolderEntry& entry : WalkSongFolder(QFile::encodeName(folder).toStdString()))
        entries.push_back({QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(entry.path))),
                           ProblemOf(entry)});
    return entries;
}

bool IsSongPath(const QString& path)
{
    return IsSongName(QFile::encodeName(path).toStdString());
}

} // namespace quenbrook
