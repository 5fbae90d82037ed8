// Destination names claimed on disk: two processes that choose a name for the same song at the same moment
// each end up with a file of their own, a failed conversion gives back only what it created, and the
// encoder writes into the claimed file whatever its name comes to lead to.

#include "DestinationClaim.h"
#include "HiddenFiles.h"
#include "Mp3Decode.h"
#include "NameWatch.h"
#include "RunProcess.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <poll.h>
#include <set>
#include <sstream>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quenbrook;
namespace fs = std::filesystem;

namespace {

const std::string Converter = QUENBROOK_BIN_DIR "/quenbrook-convert";

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
const std::string Data = QUENBROOK_TEST_DATA;

// Forks two processes that claim `candidate` as soon as the parent lets them go; returns what they claimed.
std::vector<std::string> RaceForName(const std::string& candidate)
{
    int start[2], results[2];
    if (pipe(start) != 0 || pipe(results) != 0)
        return {};
    pid_t children[2];
    for (pid_t& child : children) {
        child = fork();
        if (child == 0) {
            close(start[1]);
            char ignored;
            (void)!read(start[0], &ignored, 1); // returns at once for both when the parent closes its end
            const ClaimedDestination claim = ClaimUniqueFileName(candidate);
            const std::string line = (claim.path.empty() ? "error: " + claim.error : claim.path) + "\n";
            (void)!write(results[1], line.data(), line.size());
            _exit(0);
        }
    }
    close(start[0]);
    close(results[1]);
    close(start[1]);
    std::string output;
    char buffer[512];
    for (ssize_t got; (got = read(results[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(got));
    close(results[0]);
    for (pid_t child : children)
        waitpid(child, nullptr, 0);
    std::vector<std::string> claimed;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        claimed.push_back(line);
    return claimed;
}

TEST(NameClaimTest, TwoProcessesRacingForOneNameNeverShareIt)
{
    TempDir dir;
    for (int round = 0; round < 300; ++round) {
        const std::string candidate = dir / ("song" + std::to_string(round) + ".mp3");
        const std::vector<std::string> claimed = RaceForName(candidate);
        ASSERT_EQ(claimed.size(), 2u);
        ASSERT_NE(claimed[0], claimed[1]) << "round " << round;
        EXPECT_EQ(std::set<std::string>(claimed.begin(), claimed.end()),
                  std::set<std::string>({candidate, dir / ("song" + std::to_string(round) + "(2).mp3")}));
    }
}

TEST(NameClaimTest, TwoConverterRunsOnOneFolderWriteTwoMp3s)
{
    TempDir dir;
    fs::create_directories(dir.Path() / "out");
    fs::copy_file(Data + "/short.mid", dir / "song.mid");
    for (int round = 0; round < 3; ++round) {
        const auto run = [&] {
            return RunProcess(
                {Converter, "--soundfont", QUENBROOK_SMALL_SOUNDFONT, "-o", dir / "out", dir / "song.mid"});
        };
        auto first = std::async(std::launch::async, run);
        auto second = std::async(std::launch::async, run);
        const ProcessResult results[] = {first.get(), second.get()};
        std::set<std::string> written;
        for (const ProcessResult& result : results) {
            EXPECT_EQ(result.exitCode, 0) << result.err;
            const auto arrow = result.out.find(" -> ");
            ASSERT_NE(arrow, std::string::npos) << result.out;
            written.insert(result.out.substr(arrow + 4, result.out.find('\n', arrow) - arrow - 4));
        }
        EXPECT_EQ(written.size(), 2u) << "both runs wrote into one file";
        for (const std::string& mp3 : written)
            EXPECT_NEAR(Seconds(DecodeMp3(mp3)), Seconds(DecodeMp3(*written.begin())), 0.1) << mp3;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path() / "out"), fs::directory_iterator()), 6);
}

TEST(NameClaimTest, ReleasingTakesBackOnlyAnEmptyFileOfOurOwn)
{
    TempDir dir;
    std::ofstream(dir / "x.mp3") << "someone's music";
    const ClaimedDestination claim = ClaimUniqueFileName(dir / "x.mp3");
    ASSERT_EQ(claim.path, dir / "x(2).mp3") << claim.error;
    EXPECT_TRUE(ReleaseUnwrittenClaim(claim));
    EXPECT_FALSE(fs::exists(claim.path));
    EXPECT_TRUE(fs::exists(dir / "x.mp3"));

    // Written by the encoder, or replaced by another file of the same name: kept.
    const ClaimedDestination written = ClaimUniqueFileName(dir / "y.mp3");
    std::ofstream(written.path) << "a partial MP3";
    EXPECT_FALSE(ReleaseUnwrittenClaim(written));
    const ClaimedDestination replaced = ClaimUniqueFileName(dir / "z.mp3");
    std::ofstream(replaced.path + ".new").close();
    fs::rename(replaced.path + ".new", replaced.path);
    EXPECT_FALSE(ReleaseUnwrittenClaim(replaced));
    EXPECT_TRUE(fs::exists(replaced.path));

    // A name that cannot be created at all says why, and claims nothing.
    const ClaimedDestination impossible = ClaimUniqueFileName(dir / "missing-folder/x.mp3");
    EXPECT_TRUE(impossible.path.empty());
    EXPECT_NE(impossible.error.find("No such file or directory"), std::string::npos) << impossible.error;
}

// Someone who may write to the output folder puts something else in the place of one of our names: the
// claimed name the moment it appears (moving our empty claim aside), or, from a lame that does it after
// encoding, the hidden name the song is made under (a pipe would hang a reader that opened it by name).
// The song fails with a reason naming its MP3, within its time limit; nothing outside is read or changed,
// and nothing of ours is left behind.
struct Swap
{
    const char* name;
    bool hiddenName;         // the song's hidden work file, else its claimed name
    const char* replacement; // "link": to an outside file; "pipe"; "file": a file of its own
};

std::ostream& operator<<(std::ostream& out, const Swap& swap)
{
    return out << swap.name;
}

class NameSwapTest : public testing::TestWithParam<Swap>
{
};

TEST_P(NameSwapTest, NothingButOurOwnClaimIsEverReplaced)
{
    const Swap& swap = GetParam();
    TempDir dir;
    fs::create_directories(dir.Path() / "out");
    fs::create_directories(dir.Path() / "bin");
    fs::copy_file(Data + "/short.mid", dir / "song.mid");
    const std::string outside = "someone's precious file\n";
    std::ofstream(dir / "outside.txt") << outside;
    const auto replace = [&](const std::string& path) {
        const std::string what = swap.replacement;
        if (what == "link")
            return "ln -s '" + (dir / "outside.txt") + "' \"" + path + "\"";
        if (what == "pipe")
            return "mkfifo \"" + path + "\"";
        return "printf \"someone's precious file\\n\" > \"" + path + "\"";
    };
    std::ofstream(dir / "bin/lame")
        << "#!/bin/sh\nwork=$(readlink /proc/$$/fd/3)\n/usr/bin/lame \"$@\" || exit $?\n"
        << (swap.hiddenName ? "rm -f \"$work\"\n" + replace("$work") + "\n" : "");
    fs::permissions(dir / "bin/lame", fs::perms::owner_all);
    NameWatch swapper(dir / "out", "song.mp3", [&](const std::string&) {
        if (swap.hiddenName)
            return;
        fs::rename(dir / "out/song.mp3", dir / "moved.mp3");
        std::system(replace(dir / "out/song.mp3").c_str());
    });
    const ProcessResult result =
        RunProcess({"/usr/bin/env", "PATH=" + (dir / "bin") + ":/usr/bin:/bin", Converter, "--timeout", "20",
                    "--soundfont", QUENBROOK_SMALL_SOUNDFONT, "-o", dir / "out", dir / "song.mid"});
    swapper.Stop();

    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_NE(result.err.find("song.mp3"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("took longer"), std::string::npos) << result.err;
    EXPECT_EQ(ReadAll(dir / "outside.txt"), outside);
    if (swap.hiddenName) {
        // The claimed name is given back; what the wrapper left under the hidden name is not ours.
        EXPECT_FALSE(fs::exists(dir / "out/song.mp3"));
    } else {
        ASSERT_TRUE(swapper.Fired());
        EXPECT_TRUE(fs::is_symlink(dir / "out/song.mp3") || fs::is_fifo(dir / "out/song.mp3") ||
                    ReadAll(dir / "out/song.mp3") == outside);
        EXPECT_EQ(fs::file_size(dir / "moved.mp3"), 0u) << "our claim, moved aside, was left empty";
        EXPECT_EQ(HiddenFilesIn(dir.Path() / "out"), std::vector<std::string>());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, NameSwapTest,
                         testing::Values(Swap{"ClaimForALink", false, "link"},
                                         Swap{"ClaimForAFile", false, "file"},
                                         Swap{"ClaimForAPipe", false, "pipe"},
                                         Swap{"WorkFileForALink", true, "link"},
                                         Swap{"WorkFileForAPipe", true, "pipe"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
