// The folder walk both programs make: which names are songs, their order, and what cannot be read. The
// same table runs through the converter (test_convert_cli) and the window's list (test_file_list).

#include "NaturalOrder.h"
#include "SongFolderCases.h"
#include "SongFolderWalk.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using quenbrook::SongFolderEntry;

namespace {

class SongFolderWalkTable : public testing::TestWithParam<songfolder::Case>
{
};

SongFolderEntry::Kind KindOf(songfolder::Skip skip)
{
    switch (skip) {
    case songfolder::Skip::Folder:
        return SongFolderEntry::Kind::UnreadableFolder;
    case songfolder::Skip::File:
        return SongFolderEntry::Kind::UnreadableFile;
    case songfolder::Skip::NotAFile:
        break;
    }
    return SongFolderEntry::Kind::NotAFile;
}

TEST_P(SongFolderWalkTable, TakesTheSongsInOrderAndNamesWhatCannotBeRead)
{
    const songfolder::Case& row = GetParam();
    if (row.needsPermissions && !songfolder::PermissionsEnforced())
        GTEST_SKIP() << "mode bits do not stop this user (root)";
    const songfolder::Tree tree(row);
    std::vector<std::string> songs;
    std::vector<std::pair<std::string, SongFolderEntry::Kind>> skipped;
    for (const SongFolderEntry& entry : quenbrook::WalkSongFolder(tree.Walked())) {
        EXPECT_EQ(entry.path, entry.relative.empty() ? tree.Walked() : tree.Walked() + "/" + entry.relative);
        if (entry.kind == SongFolderEntry::Kind::Song) {
            songs.push_back(entry.relative);
        } else {
            skipped.emplace_back(entry.relative, entry.kind);
            EXPECT_FALSE(quenbrook::ProblemText(entry).empty());
        }
    }
    EXPECT_EQ(songs, row.songs);
    std::vector<std::pair<std::string, SongFolderEntry::Kind>> expected;
    for (const auto& [path, skip] : row.skipped)
        expected.emplace_back(path, KindOf(skip));
    EXPECT_EQ(skipped, expected);
}

INSTANTIATE_TEST_SUITE_P(SongFolderWalk, SongFolderWalkTable, testing::ValuesIn(songfolder::Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The reasons read as the MIDI reader's and the converter's earlier ones did.
TEST(SongFolderWalk, ProblemsSayWhy)
{
    EXPECT_EQ(quenbrook::ProblemText({SongFolderEntry::Kind::UnreadableFolder, "x", "", EACCES}),
              std::string("cannot read the folder: ") + std::strerror(EACCES));
    EXPECT_EQ(quenbrook::ProblemText({SongFolderEntry::Kind::UnreadableFile, "x.mid", "x.mid", ENOENT}),
              std::string("the file cannot be read (") + std::strerror(ENOENT) + ")");
    EXPECT_EQ(quenbrook::ProblemText({SongFolderEntry::Kind::NotAFile, "x.mid", "x.mid", 0}),
              "this is not a regular file (a pipe, socket or device), not a MIDI file");
}

// A folder given with a trailing slash gives the paths a person would type.
TEST(SongFolderWalk, PathsJoinTheFolderAsGiven)
{
    TempDir dir;
    std::ofstream(dir / "a.MIDI") << "x";
    const auto found = quenbrook::WalkSongFolder(dir.Path().string() + "/");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].path, dir.Path().string() + "/a.MIDI");
    EXPECT_EQ(found[0].relative, "a.MIDI");
}

struct Names
{
    const char* before;
    const char* after;
};

void PrintTo(const Names& names, std::ostream* os)
{
    *os << names.before << " < " << names.after;
}

class NaturalOrderTable : public testing::TestWithParam<Names>
{
};

TEST_P(NaturalOrderTable, OneWayOnly)
{
    EXPECT_TRUE(quenbrook::NaturallyBefore(GetParam().before, GetParam().after));
    EXPECT_FALSE(quenbrook::NaturallyBefore(GetParam().after, GetParam().before));
}

INSTANTIATE_TEST_SUITE_P(
    NaturalOrder, NaturalOrderTable,
    testing::Values(Names{"song2.mid", "song10.mid"}, Names{"song9", "Song10"}, Names{"a", "B"},
                    Names{"B", "c"}, Names{"x1y2", "x1y10"}, Names{"track", "track1"},
                    // Equal but for their bytes: the order is still total and fixed.
                    Names{"Song1", "song1"}, Names{"song01", "song1"},
                    // Longer than any integer type.
                    Names{"99999999999999999999999", "100000000000000000000000"},
                    // Other bytes by value, a digit run where its first digit stands; UTF-8 by code point.
                    Names{"a-1", "a1"}, Names{"a1", "a_1"}, Names{"z.mid", "\xc3\xa9.mid"}));

TEST(NaturalOrder, ANameIsNotBeforeItself)
{
    for (const char* name : {"", "a", "song10", "Song01.MID"})
        EXPECT_FALSE(quenbrook::NaturallyBefore(name, name)) << name;
}

} // namespace
