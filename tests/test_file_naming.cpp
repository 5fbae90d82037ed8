/*
 * Checks how a song's path becomes a free MP3 path. The caption comes from the item's file name,
 * and DestinationCandidate places it beside the item or in an output folder. UniqueFileName then
 * numbers that candidate until a taken-check lets it through. Windows and POSIX rows share one
 * Destination helper and differ only in delimiters, with each row's existing set deciding which
 * names are taken. IsNameTaken is checked against real files in a temporary folder. Further tests
 * cover how numbering behaves with dotted folders and 255-byte names, and which extensions count
 * as audio.
 */
#include "FileNaming.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

using namespace quenbrook;
namespace fs = std::filesystem;

namespace {

// One row of the naming table: the item to convert, where its MP3 should go, which full paths
// already count as taken, and the path the row expects.
struct DestinationRow
{
    // True puts the MP3 in the item's own folder. False puts it in outputFolder, and the last rows
    // show that an empty outputFolder then yields a path at the root.
    bool sameFolder;
    std::string outputFolder;
    std::string item;
    // Matched by exact string through std::set::count, so a path differing only in letter case is
    // not taken.
    std::set<std::string> existing;
    std::string destination;
};

// Lets gtest print a failing row as its item and expected destination rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const DestinationRow& row)
{
    return out << row.item << " -> " << row.destination;
}

// Chains caption, candidate and numbering with one set of delimiters. The taken lambda answers
// only from row.existing, so no file system is consulted.
std::string Destination(const DestinationRow& row, std::string_view delimiters)
{
    const std::string caption = ExtractFileName(row.item, delimiters);
    const auto taken = [&row](const std::string& path) { return row.existing.count(path) > 0; };
    return UniqueFileName(
        DestinationCandidate(row.item, caption, row.sameFolder, row.outputFolder, delimiters), taken,
        delimiters);
}

class WindowsDestinationTest : public testing::TestWithParam<DestinationRow>
{
};

TEST_P(WindowsDestinationTest, FollowsTheNamingTable)
{
    EXPECT_EQ(Destination(GetParam(), WindowsDelimiters), GetParam().destination);
}

// Row four shows the lowest free number is used, not one past the highest: with (3) taken, (2) is
// chosen. Row five shows the plain name wins when only a numbered one is taken. INTRO.MID keeps
// its stem's case but gets a lower-case extension. In My.Songs only the file name's last dot
// starts the extension, and an output folder with or without a trailing backslash gives the same
// join.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowsDestinationTest,
    testing::Values(
        DestinationRow{true, "", R"(C:\Songs\intro.mid)", {}, R"(C:\Songs\intro.mp3)"},
        DestinationRow{
            true, "", R"(C:\Songs\intro.mid)", {R"(C:\Songs\intro.mp3)"}, R"(C:\Songs\intro(2).mp3)"},
        DestinationRow{true,
                       "",
                       R"(C:\Songs\intro.mid)",
                       {R"(C:\Songs\intro.mp3)", R"(C:\Songs\intro(2).mp3)"},
                       R"(C:\Songs\intro(3).mp3)"},
        DestinationRow{true,
                       "",
                       R"(C:\Songs\intro.mid)",
                       {R"(C:\Songs\intro.mp3)", R"(C:\Songs\intro(3).mp3)"},
                       R"(C:\Songs\intro(2).mp3)"},
        DestinationRow{
            true, "", R"(C:\Songs\intro.mid)", {R"(C:\Songs\intro(2).mp3)"}, R"(C:\Songs\intro.mp3)"},
        DestinationRow{true, "", R"(C:\Songs\INTRO.MID)", {}, R"(C:\Songs\INTRO.mp3)"},
        DestinationRow{
            true, "", R"(C:\My.Songs\a.b.mid)", {R"(C:\My.Songs\a.b.mp3)"}, R"(C:\My.Songs\a.b(2).mp3)"},
        DestinationRow{false, R"(D:\Out)", R"(C:\Songs\intro.mid)", {}, R"(D:\Out\intro.mp3)"},
        DestinationRow{
            false, R"(D:\Out\)", R"(C:\Songs\intro.mid)", {R"(D:\Out\intro.mp3)"}, R"(D:\Out\intro(2).mp3)"},
        DestinationRow{false, "", R"(C:\Songs\intro.mid)", {}, R"(\intro.mp3)"}));

class PosixDestinationTest : public testing::TestWithParam<DestinationRow>
{
};

TEST_P(PosixDestinationTest, FollowsTheNamingTable)
{
    EXPECT_EQ(Destination(GetParam(), PosixDelimiters), GetParam().destination);
}

// The same table with '/' as delimiter, plus a relative item with no folder, which gets no folder
// in its result either.
INSTANTIATE_TEST_SUITE_P(
    Table, PosixDestinationTest,
    testing::Values(
        DestinationRow{true, "", "/songs/intro.mid", {}, "/songs/intro.mp3"},
        DestinationRow{true, "", "/songs/intro.mid", {"/songs/intro.mp3"}, "/songs/intro(2).mp3"},
        DestinationRow{
            true, "", "/songs/intro.mid", {"/songs/intro.mp3", "/songs/intro(2).mp3"}, "/songs/intro(3).mp3"},
        DestinationRow{
            true, "", "/songs/intro.mid", {"/songs/intro.mp3", "/songs/intro(3).mp3"}, "/songs/intro(2).mp3"},
        DestinationRow{true, "", "/songs/intro.mid", {"/songs/intro(2).mp3"}, "/songs/intro.mp3"},
        DestinationRow{true, "", "/songs/INTRO.MID", {}, "/songs/INTRO.mp3"},
        DestinationRow{true, "", "/my.songs/a.b.mid", {"/my.songs/a.b.mp3"}, "/my.songs/a.b(2).mp3"},
        DestinationRow{true, "", "relative.mid", {}, "relative.mp3"},
        DestinationRow{false, "/out", "/songs/intro.mid", {}, "/out/intro.mp3"},
        DestinationRow{false, "/out/", "/songs/intro.mid", {"/out/intro.mp3"}, "/out/intro(2).mp3"},
        DestinationRow{false, "", "/songs/intro.mid", {}, "/intro.mp3"}));

// The number goes before an extension found in the file name only: a name without one gets the
// number at its end, whatever dots the folders hold.
TEST(NumberedFileNameTest, DotInFolderDoesNotMoveTheNumber)
{
    EXPECT_EQ(NumberedFileName(R"(C:\My.Songs\readme)", 2, WindowsDelimiters), R"(C:\My.Songs\readme(2))");
    EXPECT_EQ(NumberedFileName("/my.songs/readme", 2, PosixDelimiters), "/my.songs/readme(2)");
    // A backslash is an ordinary character in a POSIX name.
    EXPECT_EQ(NumberedFileName(R"(/x/a\b.c.mp3)", 3, PosixDelimiters), R"(/x/a\b.c(3).mp3)");
}

// A file system takes names of up to 255 bytes: the stem gives way for the number, never inside a character.
TEST(NumberedFileNameTest, LongNameGivesWayForTheNumber)
{
    // The stem is 251 bytes, so name plus ".mp3" is exactly 255. Adding "(2)" needs the stem cut
    // to 248, but that would split the two-byte character, so the cut falls back to 247
    // (247+3+4=254). With "(10)" the stem may keep 247, giving exactly 255.
    const std::string stem = std::string(247, 'a') + "\xc3\xa9" + "bb"; // 251 bytes, "é" across the cut
    EXPECT_EQ(NumberedFileName("/songs/" + stem + ".mp3", 2, PosixDelimiters),
              "/songs/" + std::string(247, 'a') + "(2).mp3");
    EXPECT_EQ(NumberedFileName("/songs/" + stem + ".mp3", 10, PosixDelimiters),
              "/songs/" + std::string(247, 'a') + "(10).mp3");
    // 248+3+4 is exactly 255, so nothing is cut.
    const std::string fits = std::string(248, 'a');
    EXPECT_EQ(NumberedFileName("/songs/" + fits + ".mp3", 2, PosixDelimiters), "/songs/" + fits + "(2).mp3");
}

// Real files: a folder of the candidate's name is not taken, a file is, and so is a dangling link.
TEST(IsNameTakenTest, OnlyNonFoldersTakeAName)
{
    // The process id in the folder name keeps concurrent runs apart. The remove_all that follows
    // clears what an interrupted earlier run left.
    const fs::path dir = fs::temp_directory_path() / ("naming-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "folder.mp3");
    std::ofstream(dir / "file.mp3") << "x";
    std::ofstream(dir / "file(2).mp3") << "x";
    // The link's target is never created, so the link dangles yet must still count as taken.
    fs::create_symlink(dir / "nowhere", dir / "dangling.mp3");

    EXPECT_FALSE(IsNameTaken((dir / "folder.mp3").string()));
    EXPECT_TRUE(IsNameTaken((dir / "file.mp3").string()));
    EXPECT_TRUE(IsNameTaken((dir / "dangling.mp3").string()));
    EXPECT_FALSE(IsNameTaken((dir / "absent.mp3").string()));
    // A missing parent folder is reported as not taken rather than as an error.
    EXPECT_FALSE(IsNameTaken((dir / "no-such-folder" / "x.mp3").string()));
    EXPECT_EQ(UniqueFileName((dir / "folder.mp3").string()), (dir / "folder.mp3").string());
    // Without a predicate, the real files decide: file.mp3 and file(2).mp3 exist, so (3) is the
    // first free name.
    EXPECT_EQ(UniqueFileName((dir / "file.mp3").string()), (dir / "file(3).mp3").string());
    fs::remove_all(dir);
}

// The dot is part of the extension, letter case is ignored, and the match is whole: ".midi" and a
// dotless "mp3" are both rejected.
TEST(FilePathsTest, AudioExtensionsIgnoreCase)
{
    for (const char* extension : {".mp3", ".WAV", ".wma", ".M4a", ".flac", ".mid"})
        EXPECT_TRUE(IsAudioExtension(extension)) << extension;
    for (const char* extension : {"", ".midi", ".txt", "mp3"})
        EXPECT_FALSE(IsAudioExtension(extension)) << extension;
}

} // namespace
