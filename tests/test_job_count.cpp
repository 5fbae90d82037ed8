// How many files the command line converts at a time.

#include "JobCount.h"

#include <gtest/gtest.h>

using namespace quenbrook::cli;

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
        {2, 10, 20000 * MiB, 2},                          // plenty of everything
        {8, 3, 20000 * MiB, 3},                           // never more jobs than files
        {4, 0, 20000 * MiB, 1},                           // no files still means one worker
        {16, 100, Font + 3 * MemoryPerExtraJob + MiB, 4}, // what memory holds besides the font
        {4, 10, Font, 1},                                 // too little memory: one at a time
        {4, 10, 0, 4},                                    // memory unknown: the request stands
    };
    for (const Case& c : cases)
        EXPECT_EQ(BatchJobCount(c.requested, c.files, c.available, Font), c.expected)
            << c.requested << " asked, " << c.files << " files, " << c.available / MiB << " MiB";
}

TEST(JobCountTest, AvailableMemoryIsReadOnLinux)
{
    EXPECT_GT(AvailableMemory(), 16 * MiB);
}

} // namespace
