// An album's songs are measured before any is converted; the per-song time limit holds there too.
#include "Albums.h"

#include <gtest/gtest.h>

#include <deque>
#include <mutex>
#include <ostream>

using namespace quenbrook;
using namespace quenbrook::cli;

namespace {

struct MeasureCase
{
    const char* name;
    // The number of seconds each song may take; 0, as in the NoLimit case, still measures the
    // song.
    double timeoutSeconds;
    bool measured; // the song has its share in its album
};

// Lets gtest print a case by its name in failure messages.
std::ostream& operator<<(std::ostream& out, const MeasureCase& c)
{
    return out << c.name;
}

class AlbumMeasureTest : public testing::TestWithParam<MeasureCase>
{
};

TEST_P(AlbumMeasureTest, ASongOverItsTimeLimitHasNoShareInItsAlbum)
{
    const MeasureCase& c = GetParam();
    std::deque<BatchJob> jobs(1);
    jobs[0].source = QUENBROOK_EXAMPLES "/demo.mid";
    AudioEngineSettings settings;
    settings.soundFontPath = QUENBROOK_SMALL_SOUNDFONT;
    AudioEngine::PrepareSynthesis();
    Albums albums;
    std::mutex lock;
    albums.Measure(
        jobs, 1, settings, -16, lock, [] { return false; }, c.timeoutSeconds);
    // Find gives an album even for a song past its limit; only that album's energies are left
    // empty.
    const Albums::Album* album = albums.Find(jobs[0]);
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(!album->blockEnergies.empty(), c.measured);
}

INSTANTIATE_TEST_SUITE_P(Limits, AlbumMeasureTest,
                         testing::Values(MeasureCase{"NoLimit", 0, true},
                                         MeasureCase{"AmpleLimit", 600, true},
                                         MeasureCase{"LimitPassedAtOnce", 1e-9, false}),
                         [](const testing::TestParamInfo<MeasureCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
