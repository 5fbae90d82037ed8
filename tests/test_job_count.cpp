// How many files the command line converts at a time.

#include "ChosenSoundFont.h"
#include "JobCount.h"

#include "SoundFontCheck.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace quenbrook::cli;
using quenbrook::SongSoundFontBudget;

namespace {

constexpr std::uint64_t MiB = 1ull << 20;
constexpr std::uint64_t Font = 141 * MiB;

TEST(JobCountTest, RequestCappedByFilesAndMemory)
{
    struct Case
    {
        int requested;
        std::size_t files;
        std::uint64_t available;
        int expected;
    };
    const Case cases[] = {
        {2, 10, 20000 * MiB, 2},                                // plenty of everything
        {8, 3, 20000 * MiB, 3},                                 // never more jobs than files
        {4, 0, 20000 * MiB, 1},                                 // no files still means one worker
        {16, 100, Font + 3 * MemoryPerExtraJob(Font) + MiB, 4}, // what memory holds besides the font
        {4, 10, Font, 1},                                       // too little memory: one at a time
        {4, 10, 0, 4},                                          // memory unknown: the request stands
    };
    for (const Case& c : cases)
        EXPECT_EQ(BatchJobCount(c.requested, c.files, c.available, Font), c.expected)
            << c.requested << " asked, " << c.files << " files, " << c.available / MiB << " MiB";
}

// Each job may hold a song's own SoundFonts too: they count once for every job, the first included.
TEST(JobCountTest, SongSoundFontsCountForEveryJob)
{
    const std::uint64_t song = SongSoundFontBudget;
    EXPECT_EQ(BatchJobCount(16, 100, Font + song + 3 * (MemoryPerExtraJob(Font) + song) + MiB, Font, song),
              4);
    EXPECT_EQ(BatchJobCount(16, 100, Font + 3 * MemoryPerExtraJob(Font) + MiB, Font, song), 1);

    TempDir dir;
    const std::string data = QUENBROOK_TEST_DATA;
    std::filesystem::create_directories(dir / "plain");
    std::filesystem::create_directories(dir / "beside");
    std::filesystem::copy_file(data + "/short.mid", dir / "plain/a.mid");
    std::filesystem::copy_file(data + "/short.mid", dir / "beside/b.mid");
    std::filesystem::copy_file(data + "/short.mid", dir / "beside/c.mid");
    std::filesystem::copy_file(data + "/soundfonts/tiny.sf2", dir / "beside/b.sf2");
    std::filesystem::copy_file(data + "/rmid_info.rmi", dir / "plain/d.rmi");
    const std::uint64_t tiny = quenbrook::CheckSoundFontFile(data + "/soundfonts/tiny.sf2").loadedBytes;
    ASSERT_GT(tiny, 8800u); // its samples at least
    EXPECT_EQ(SongSoundFontBytes({dir / "plain/a.mid"}, true, true), 0u);
    EXPECT_EQ(
        SongSoundFontBytes({dir / "plain/a.mid", dir / "beside/b.mid", dir / "beside/c.mid"}, true, true),
        tiny);
    EXPECT_EQ(SongSoundFontBytes({dir / "beside/b.mid", dir / "plain/d.rmi"}, true, true),
              SongSoundFontBudget);
    EXPECT_EQ(SongSoundFontBytes({dir / "beside/b.mid", dir / "plain/d.rmi"}, false, false), 0u);
}

// default-GM.sf2 is a link another General MIDI package may point at a font three times FluidR3's size: the
// count follows the file it resolves to, whose presets every job holds too, and the summary names it.
TEST(JobCountTest, TheFontALinkResolvesToSetsTheCount)
{
    TempDir dir;
    const std::string big = dir / "Huge_GM.sf2";
    std::filesystem::copy_file(QUENBROOK_TEST_DATA "/soundfonts/tiny.sf2", big);
    std::filesystem::resize_file(big, 490'000'000); // sparse: no disk is taken
    std::filesystem::create_symlink(big, dir / "default-GM.sf2");

    const ChosenSoundFont chosen = DescribeSoundFont(dir / "default-GM.sf2");
    EXPECT_EQ(chosen.path, std::filesystem::canonical(big).string());
    EXPECT_EQ(chosen.bytes, 490'000'000u);
    EXPECT_EQ(SoundFontSummary(chosen), "SoundFont: Tiny sine (Huge_GM.sf2, 490 MB)");

    const std::uint64_t gib = 1024 * MiB;
    EXPECT_EQ(BatchJobCount(16, 100, gib, Font), 16);
    // 467 MiB shared, 69 MiB a job: 8 more fit in the 557 MiB left.
    EXPECT_EQ(BatchJobCount(16, 100, gib, chosen.bytes), 9);
}

TEST(JobCountTest, SummaryFallsBackToTheFileName)
{
    TempDir dir;
    std::ofstream(dir / "plain.sf2") << "a font without its INFO list";
    EXPECT_EQ(SoundFontSummary(DescribeSoundFont(dir / "plain.sf2")), "SoundFont: plain.sf2 (0 MB)");
    EXPECT_EQ(SoundFontBankName(QUENBROOK_TEST_DATA "/soundfonts/tiny.sf2"), "Tiny sine");
}

// A container's memory.max caps the jobs although the machine has plenty: what is left below the limit of
// the group and of every group above it, reclaimable page cache counted as free.
TEST(JobCountTest, CgroupLimitIsHonoured)
{
    TempDir dir;
    const auto write = [&](const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(dir / path).parent_path());
        std::ofstream(dir / path) << text;
    };
    write("proc-cgroup", "0::/box/job\n");
    write("root/box/memory.max", std::to_string(1024 * MiB) + "\n");
    write("root/box/memory.current", std::to_string(512 * MiB) + "\n");
    write("root/box/memory.stat",
          "anon 1000\ninactive_file " + std::to_string(100 * MiB) + "\nactive_file 5\n");
    write("root/box/job/memory.max", "max\n");
    write("root/box/job/memory.current", std::to_string(400 * MiB) + "\n");
    EXPECT_EQ(CgroupMemoryLeft(dir / "proc-cgroup", dir / "root"), 612 * MiB);

    write("root/box/job/memory.max", std::to_string(450 * MiB) + "\n"); // the inner group is tighter
    EXPECT_EQ(CgroupMemoryLeft(dir / "proc-cgroup", dir / "root"), 50 * MiB);

    write("root/box/memory.max", "max\n");
    write("root/box/job/memory.max", "max\n");
    EXPECT_EQ(CgroupMemoryLeft(dir / "proc-cgroup", dir / "root"), 0u) << "no limit anywhere";
    write("proc-v1", "4:memory:/box\n");
    EXPECT_EQ(CgroupMemoryLeft(dir / "proc-v1", dir / "root"), 0u) << "cgroup v1 only";
    EXPECT_EQ(CgroupMemoryLeft(dir / "absent", dir / "root"), 0u);
}

TEST(JobCountTest, AvailableMemoryIsReadOnLinux)
{
    EXPECT_GT(AvailableMemory(), 16 * MiB);
}

} // namespace
