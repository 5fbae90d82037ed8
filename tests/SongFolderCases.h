#pragma once

// Folders of songs for the tests of the one folder walk both programs make (core/SongFolderWalk.h): the
// same table is run through the walk itself, the converter as a process and the window's list, so that
// the three can never take different songs from one folder again.

#include "TempDir.h"

#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace songfolder {

enum class Node {
    Song,         // a short MIDI song
    AppleDouble,  // macOS metadata under a song's name
    Text,         // a file that is no song
    Fifo,         // a pipe under a song's name
    LockedSong,   // a song no one may read (mode 000)
    LockedFolder, // a folder no one may list (mode 000), made after what the table puts in it
    Link,         // a symbolic link to `target`
};

struct Entry
{
    std::string path; // relative to the folder walked; "" is that folder, "../x" lies beside it
    Node node;
    std::string target = {}; // of a link, as written into it
};

// Why a program skipped a path; each program has its own words for it.
enum class Skip { Folder, File, NotAFile };

struct Case
{
    const char* name;
    std::vector<Entry> tree;
    std::vector<std::string> songs;                    // relative paths, in the order taken
    std::vector<std::pair<std::string, Skip>> skipped; // relative paths reported, in the order found
    bool needsPermissions = false;                     // uses mode 000
};

inline void PrintTo(const Case& row, std::ostream* os)
{
    *os << row.name;
}

inline const std::string& SongBytes()
{
    static const std::string bytes = [] {
        std::ifstream in(QUENBROOK_TEST_DATA "/short.mid", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    return bytes;
}

// Whether mode bits keep this process out: not for root with its usual capabilities.
inline bool PermissionsEnforced()
{
    if (::geteuid() != 0)
        return true;
    TempDir probe;
    ::chmod(probe.Path().c_str(), 0);
    DIR* listing = ::opendir(probe.Path().c_str());
    if (listing != nullptr)
        ::closedir(listing);
    ::chmod(probe.Path().c_str(), 0700);
    return listing == nullptr;
}

// A case's tree under a fresh folder: `Walked()` is the folder given to the program.
class Tree
{
  public:
    explicit Tree(const Case& row)
    {
        namespace fs = std::filesystem;
        fs::create_directories(Walked());
        for (const Entry& entry : row.tree) {
            const std::string path = Walked() + (entry.path.empty() ? "" : "/" + entry.path);
            if (entry.node != Node::LockedFolder)
                fs::create_directories(fs::path(path).parent_path());
            switch (entry.node) {
            case Node::Song:
            case Node::LockedSong:
                std::ofstream(path, std::ios::binary) << SongBytes();
                break;
            case Node::AppleDouble:
                std::ofstream(path, std::ios::binary)
                    << std::string("\x00\x05\x16\x07\x00\x02\x00\x00Mac OS X", 16);
                break;
            case Node::Text:
                std::ofstream(path) << "notes";
                break;
            case Node::Fifo:
                ::mkfifo(path.c_str(), 0644);
                break;
            case Node::Link:
                fs::create_symlink(entry.target, path);
                break;
            case Node::LockedFolder:
                fs::create_directories(path);
                break;
            }
        }
        // Locked last, so that what they hold could still be written.
        for (const Entry& entry : row.tree) {
            if (entry.node == Node::LockedSong || entry.node == Node::LockedFolder) {
                locked_.push_back(Walked() + (entry.path.empty() ? "" : "/" + entry.path));
                ::chmod(locked_.back().c_str(), 0);
            }
        }
    }
    ~Tree()
    {
        // Open again so that the folder can be removed.
        for (const std::string& path : locked_)
            ::chmod(path.c_str(), 0700);
    }
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;

    // The folder the programs are given, and the folder it sits in (for paths named beside it).
    std::string Walked() const { return base_ / "songs"; }
    std::string Base() const { return base_.Path().string(); }

  private:
    TempDir base_;
    std::vector<std::string> locked_;
};

inline std::vector<Case> Cases()
{
    return {
        Case{"HiddenNamesAndAppleDoublePassedOver",
             {{"a.mid", Node::Song},
              {".hidden.mid", Node::Song},
              {"._a.mid", Node::AppleDouble},
              {"._real.mid", Node::Song}, // a "._" name holding MIDI is still a hidden name
              {".cache/c.mid", Node::Song},
              {"sub/.d.MID", Node::Song},
              {"sub/e.mid", Node::Song}},
             {"a.mid", "sub/e.mid"},
             {}},
        // Per folder and by the names' value: "a" before "a-b" before "a.mid", whatever '/' weighs.
        Case{"NaturalOrderFolderByFolder",
             {{"song10.mid", Node::Song},
              {"song2.mid", Node::Song},
              {"Song1.MID", Node::Song},
              {"song02.kar", Node::Song},
              {"a.mid", Node::Song},
              {"a-b/y.mid", Node::Song},
              {"a/z.mid", Node::Song},
              {"sub10/x.rmi", Node::Song},
              {"sub9/x.midi", Node::Song}},
             {"a/z.mid", "a-b/y.mid", "a.mid", "Song1.MID", "song02.kar", "song2.mid", "song10.mid",
              "sub9/x.midi", "sub10/x.rmi"},
             {}},
        Case{"LinksPipesAndOtherFiles",
             {{"a.mid", Node::Song},
              {"notes.txt", Node::Text},
              {"folder.mid/b.mid", Node::Song},
              {"loop", Node::Link, "."},
              {"../outside.mid", Node::Song},
              {"linked.mid", Node::Link, "../outside.mid"},
              {"gone.mid", Node::Link, "nowhere.mid"},
              {"pipe.mid", Node::Fifo}},
             {"a.mid", "folder.mid/b.mid", "linked.mid"},
             {{"gone.mid", Skip::File}, {"pipe.mid", Skip::NotAFile}}},
        // The second of four songs and a subfolder cannot be read: every other song is still taken.
        Case{"UnreadableSongAndSubfolder",
             {{"1.mid", Node::Song},
              {"2.mid", Node::LockedSong},
              {"3.mid", Node::Song},
              {"4.mid", Node::Song},
              {"locked/5.mid", Node::Song},
              {"locked", Node::LockedFolder},
              {"z.mid", Node::Song}},
             {"1.mid", "3.mid", "4.mid", "z.mid"},
             {{"2.mid", Skip::File}, {"locked", Skip::Folder}},
             true},
        // The same for a user whom mode bits do not stop (root): the second song is a link to nothing.
        Case{"SecondOfFourUnreadableForAnyUser",
             {{"1.mid", Node::Song},
              {"2.mid", Node::Link, "nowhere.mid"},
              {"3.mid", Node::Song},
              {"4.mid", Node::Song}},
             {"1.mid", "3.mid", "4.mid"},
             {{"2.mid", Skip::File}}},
        Case{"UnreadableFolderGiven",
             {{"a.mid", Node::Song}, {"", Node::LockedFolder}},
             {},
             {{"", Skip::Folder}},
             true},
    };
}

} // namespace songfolder
