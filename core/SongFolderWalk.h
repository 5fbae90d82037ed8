#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quenbrook {

// The names both programs take as songs: .mid, .midi, .kar and .rmi, in any letter case.
bool IsSongName(std::string_view path);

// What a walk of a folder found: a song, or a folder or song that cannot be read.
struct SongFolderEntry
{
    enum class Kind {
        Song,
        UnreadableFolder, // cannot be listed (or listing it broke off); `error` says why
        UnreadableFile,   // a song name that cannot be opened for reading; `error` says why
        NotAFile,         // a song name on a pipe, socket or device, which is never opened
    };
    Kind kind = Kind::Song;
    std::string path;     // the folder as given joined with `relative`, as the programs open it
    std::string relative; // below the folder given, separated by "/"; empty for that folder itself
    int error = 0;        // the errno of an unreadable folder or file
};

// The one walk of a folder both programs make. It takes every song in `folder` and in the folders below
// it, depth first, each folder's entries in natural order of their names (NaturalOrder.h), a subfolder's
// songs at its own place. Names that start with "." are passed over, files and folders alike: hidden
// files, and the "._song.mid" companions macOS writes beside every file on a foreign disk, are not
// songs. Linked folders are not entered (they may lead back up the tree); linked files are taken. Files
// whose names are no song's pass quietly. Every song that cannot be opened for reading and every folder
// that cannot be listed comes back at its place with the reason. Nothing is read but the folders, and
// only regular files are opened.
std::vector<SongFolderEntry> WalkSongFolder(const std::string& folder);

// Why a problem entry was skipped, for a person, in English (as the converter reports it).
std::string ProblemText(const SongFolderEntry& entry);

} // namespace quenbrook
