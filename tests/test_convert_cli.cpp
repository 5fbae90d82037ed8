// quenbrook-convert run as a process: files written, exit codes, messages.

#include "Mp3Decode.h"
#include "RunProcess.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

const std::string Converter = QUENBROOK_BIN_DIR "/quenbrook-convert";
const std::string Data = QUENBROOK_TEST_DATA;

ProcessResult Convert(std::vector<std::string> args, const std::string& workingDir = {})
{
    args.insert(args.begin(), {Converter, "--soundfont", QUENBROOK_SMALL_SOUNDFONT});
    return RunProcess(args, workingDir);
}

TEST(ConvertCliTest, ConvertsBesideTheSourcesAndKeepsExistingFiles)
{
    TempDir dir;
    fs::copy_file(Data + "/three/a.mid", dir / "a.mid");
    fs::copy_file(Data + "/three/b.mid", dir / "b.mid");
    fs::copy_file(Data + "/three/a.mid", dir / "a.mp3"); // an existing "MP3" that must survive untouched
    const auto result = Convert({"-j", "2", dir / "a.mid", dir / "b.mid"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find(dir / "a(2).mp3"), std::string::npos) << result.out;
    EXPECT_FALSE(DecodeMp3(dir / "a(2).mp3").empty());
    EXPECT_FALSE(DecodeMp3(dir / "b.mp3").empty());
    std::ifstream kept(dir / "a.mp3", std::ios::binary), original(Data + "/three/a.mid", std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(kept), {}) ==
                std::string(std::istreambuf_iterator<char>(original), {}));
}

TEST(ConvertCliTest, ParallelJobsNeverPickTheSameName)
{
    TempDir dir;
    fs::create_directories(dir.Path() / "one");
    fs::create_directories(dir.Path() / "two");
    fs::create_directories(dir.Path() / "out");
    fs::copy_file(Data + "/three/a.mid", dir / "one/song.mid");
    fs::copy_file(Data + "/three/b.mid", dir / "two/song.mid");
    const auto result =
        Convert({"-q", "-j", "2", "-o", dir / "out", dir / "one/song.mid", dir / "two/song.mid"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(result.out.empty()) << "quiet prints nothing but errors";
    EXPECT_TRUE(fs::exists(dir / "out/song.mp3"));
    EXPECT_TRUE(fs::exists(dir / "out/song(2).mp3"));

    // The same file under two spellings is two jobs, and still two names.
    const auto twice = Convert({"-j", "2", "one/song.mid", "./one/song.mid"}, dir.Path().string());
    EXPECT_EQ(twice.exitCode, 0) << twice.err;
    EXPECT_TRUE(fs::exists(dir / "one/song.mp3"));
    EXPECT_TRUE(fs::exists(dir / "one/song(2).mp3")) << twice.out;
}

TEST(ConvertCliTest, EachFailureNamesTheFileAndTheReason)
{
    TempDir dir;
    fs::copy_file(Data + "/short.mid", dir / "good.mid");
    fs::copy_file(Data + "/not_midi.mid", dir / "text.mid");
    fs::copy_file(Data + "/short.mid", dir / "song.midi");
    const auto result = Convert({dir / "good.mid", dir / "text.mid", dir / "song.midi", dir / "absent.mid"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(fs::exists(dir / "good.mp3"));
    for (const std::string& file : {dir / "text.mid", dir / "song.midi", dir / "absent.mid"})
        EXPECT_NE(result.err.find(file + ": "), std::string::npos) << file << " not named in:\n"
                                                                   << result.err;
    EXPECT_NE(result.err.find(".mid"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "text.mp3"));
}

TEST(ConvertCliTest, DamagedSongConvertsAndSaysWhatWasSkipped)
{
    TempDir dir;
    // One note of half a second, then a delta longer than four bytes and a note that is lost with it.
    const unsigned char song[] = {'M', 'T',  'h', 'd', 0,    0,    0,    6,    0,    0,    0,    1,  0,
                                  96,  'M',  'T', 'r', 'k',  0,    0,    0,    16,   0,    0x90, 60, 100,
                                  96,  0x80, 60,  0,   0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 62,   100};
    const std::string source = dir / "damaged.mid";
    std::ofstream(source, std::ios::binary).write(reinterpret_cast<const char*>(song), sizeof song);
    const auto result = Convert({source});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.err.find("quenbrook-convert: " + source + ": track 1 is damaged at byte 30"),
              std::string::npos)
        << result.err;
    EXPECT_FALSE(DecodeMp3(dir / "damaged.mp3").empty());
}

struct Usage
{
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    const char* says;
};

std::ostream& operator<<(std::ostream& out, const Usage& usage)
{
    return out << usage.name;
}

class ConvertCliUsageTest : public testing::TestWithParam<Usage>
{
};

TEST_P(ConvertCliUsageTest, ExitCodeAndMessage)
{
    const auto result = RunProcess([&] {
        std::vector<std::string> command = {Converter};
        command.insert(command.end(), GetParam().args.begin(), GetParam().args.end());
        return command;
    }());
    EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.out << result.err;
    EXPECT_NE((result.out + result.err).find(GetParam().says), std::string::npos) << result.out << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConvertCliUsageTest,
    testing::Values(
        Usage{"NoFiles", {}, 2, "no files"}, Usage{"ZeroJobs", {"-j", "0", "a.mid"}, 2, "--jobs"},
        Usage{"WordJobs", {"--jobs", "many", "a.mid"}, 2, "--jobs"},
        Usage{"UnknownOption", {"--frobnicate", "a.mid"}, 2, "frobnicate"},
        Usage{"MissingOutputFolder", {"-o", "/nonexistent/folder", "a.mid"}, 2, "/nonexistent/folder"},
        Usage{"Help", {"--help"}, 0, "--output-dir"}, Usage{"Version", {"--version"}, 0, "1.0"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
