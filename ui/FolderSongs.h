#pragma once

#include <QList>
#include <QString>

namespace quenbrook {

// One entry of a folder offered to the list: a song, or a folder or song below it that cannot be read.
struct TFolderEntry
{
    QString Path;    // native separators
    QString Problem; // why it cannot be taken, for a person; empty for a song
};

// The songs of `folder` and of its subfolders in the order the list takes them, with what cannot be read
// at its place: the walk the converter makes too (core/SongFolderWalk.h), in the window's words.
QList<TFolderEntry> SongsInFolder(const QString& folder);

// The names the list takes as songs, the converter's rule: .mid, .midi, .kar and .rmi in any letter case.
bool IsSongPath(const QString& path);

} // namespace quenbrook
