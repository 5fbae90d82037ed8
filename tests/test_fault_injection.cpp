// Faults from outside, at the process level with the real lame: the file fails with its reason named, the
// converter survives and goes on with the next file, and no existing file changes.

#include "AudioEngine.h"
#include "ConvertFile.h"
#include "HiddenFiles.h"
#include "Mp3Decode.h"
#include "RunProcess.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sys/mount.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

const std::string Converter = QUENBROOK_BIN_DIR "/quenbrook-convert";
const std::string Data = QUENBROOK_TEST_DATA;
const std::string Demo = QUENBROOK_EXAMPLES "/demo.mid";

std::map<std::string, std::string> Contents(const fs::path& dir)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return files;
}

// A fault: prepares the folder and names the faulty file, the command prefix and settings to run with.
struct Scenario
{
    std::string faulty;              // the file that must fail
    std::vector<std::string> prefix; // e.g. prlimit or env in front of the converter
    std::string soundFont = QUENBROOK_SMALL_SOUNDFONT;
    bool nextFileConverts = true;     // false where the fault hits every file (no encoder)
    std::string skip;                 // why this machine cannot show the fault
    std::vector<std::string> options; // for the converter, before the files
};

struct Fault
{
    const char* name;
    std::function<Scenario(const TempDir&)> prepare;
    const char* reason; // what the message must say
};

std::ostream& operator<<(std::ostream& out, const Fault& fault)
{
    return out << fault.name;
}

// A read-only mount made by a scenario, undone after its test.
std::string mountedFolder;

class FaultTest : public testing::TestWithParam<Fault>
{
  protected:
    void TearDown() override
    {
        if (!mountedFolder.empty())
            umount2(mountedFolder.c_str(), MNT_DETACH);
        mountedFolder.clear();
    }
};

Scenario Faulty(const std::string& path)
{
    Scenario scenario;
    scenario.faulty = path;
    return scenario;
}

TEST_P(FaultTest, FailsWithItsReasonAndHarmsNothing)
{
    TempDir dir;
    chmod(dir.Path().c_str(), 0755);
    fs::copy_file(Data + "/short.mid", dir / "next.mid");
    const Scenario scenario = GetParam().prepare(dir);
    if (!scenario.skip.empty())
        GTEST_SKIP() << scenario.skip;
    const auto before = Contents(dir.Path());

    std::vector<std::string> command = scenario.prefix;
    command.push_back(Converter);
    command.insert(command.end(), scenario.options.begin(), scenario.options.end());
    for (const std::string& arg : {std::string("-j1"), std::string("--soundfont"), scenario.soundFont,
                                   scenario.faulty, dir / "next.mid"})
        command.push_back(arg);
    const ProcessResult result = RunProcess(command);

    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_NE(result.err.find(scenario.faulty + ": "), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(GetParam().reason), std::string::npos) << result.err;
    if (scenario.nextFileConverts) {
        EXPECT_FALSE(DecodeMp3(dir / "next.mp3").empty()) << result.err;
    }
    const auto after = Contents(dir.Path());
    for (const auto& [path, content] : before) {
        ASSERT_TRUE(after.count(path)) << path << " vanished";
        EXPECT_TRUE(after.at(path) == content) << path << " changed";
    }
}

Scenario Plain(const TempDir& dir, const std::string& name)
{
    fs::copy_file(Demo, dir / name);
    return Faulty(dir / name);
}

// Converted once to learn the MP3's size, then onto a disk with room for all of it but its last partial page:
// lame's final flush fails, and lame 3.100 still exits with status 0.
Scenario DiskFillingAtTheLastWrite(const TempDir& dir)
{
    fs::create_directories(dir.Path() / "probe");
    fs::copy_file(Demo, dir / "probe/demo.mid");
    RunProcess({Converter, "--soundfont", QUENBROOK_SMALL_SOUNDFONT, dir / "probe/demo.mid"});
    const std::uintmax_t mp3Size = fs::file_size(dir / "probe/demo.mp3");
    fs::remove_all(dir.Path() / "probe");
    constexpr std::uintmax_t Page = 4096;
    Scenario skipped;
    if (mp3Size % Page == 0) {
        skipped.skip = "the MP3 ends exactly at a page boundary";
        return skipped;
    }
    const std::uintmax_t sourcePages = (fs::file_size(Demo) + Page - 1) / Page;
    const std::string small = dir / "small-disk";
    fs::create_directories(small);
    const std::string size = "size=" + std::to_string((sourcePages + mp3Size / Page) * Page);
    if (mount("tmpfs", small.c_str(), "tmpfs", 0, size.c_str()) != 0) {
        skipped.skip = "cannot mount a small tmpfs here to fill it";
        return skipped;
    }
    mountedFolder = small;
    fs::copy_file(Demo, small + "/demo.mid");
    return Faulty(small + "/demo.mid");
}

INSTANTIATE_TEST_SUITE_P(
    Table, FaultTest,
    testing::Values(Fault{"DiskFullForTheEncoder",
                          [](const TempDir& dir) {
                              // Room for the short song's MP3, not for the long one's.
                              Scenario s = Plain(dir, "demo.mid");
                              s.prefix = {"/usr/bin/prlimit", "--fsize=150000"};
                              s.options = {"--loudness", "off"}; // nothing spooled: the encoder meets it
                              return s;
                          },
                          "File size limit exceeded"},
                    Fault{"DiskFullForTheSpool",
                          [](const TempDir& dir) {
                              // A song is kept rendered, beyond 8 MiB in a temporary file: room for
                              // its MP3 (0.5 MB) but not for that.
                              Scenario s = Plain(dir, "demo.mid");
                              s.prefix = {"/usr/bin/prlimit", "--fsize=2000000"};
                              return s;
                          },
                          "File too large"},
                    Fault{"EncoderMissing",
                          [](const TempDir& dir) {
                              Scenario s = Plain(dir, "demo.mid");
                              s.prefix = {"/usr/bin/env", "PATH=" + (dir / "no-bin")};
                              s.nextFileConverts = false;
                              return s;
                          },
                          "cannot start the encoder"},
                    Fault{"EncoderNotExecutable",
                          [](const TempDir& dir) {
                              fs::create_directories(dir.Path() / "bin");
                              std::ofstream(dir / "bin/lame") << "#!/bin/sh\n";
                              Scenario s = Plain(dir, "demo.mid");
                              s.prefix = {"/usr/bin/env", "PATH=" + (dir / "bin")};
                              s.nextFileConverts = false;
                              return s;
                          },
                          "Permission denied"},
                    Fault{"SourceIsAFifo",
                          [](const TempDir& dir) {
                              mkfifo((dir / "pipe.mid").c_str(), 0644);
                              return Faulty(dir / "pipe.mid");
                          },
                          "pipe"},
                    Fault{"SourceIsAFolder",
                          [](const TempDir& dir) {
                              fs::create_directories(dir.Path() / "folder.mid");
                              return Faulty(dir / "folder.mid");
                          },
                          "folder"},
                    Fault{"SourceReplacedByOtherData",
                          [](const TempDir& dir) {
                              std::ofstream(dir / "song.mid") << "replaced by a text file";
                              return Faulty(dir / "song.mid");
                          },
                          "not a MIDI file"},
                    Fault{"SourceDeleted", [](const TempDir& dir) { return Faulty(dir / "gone.mid"); },
                          "No such file or directory"},
                    Fault{"NameTooLongForItsMp3",
                          [](const TempDir& dir) {
                              // A MIDI file by content whose name, without an extension, leaves no room for
                              // ".mp3" in the 255 bytes a name may have. (A numbered name shortens instead.)
                              const std::string name(253, 'x');
                              fs::copy_file(Data + "/short.mid", dir / name);
                              return Faulty(dir / name);
                          },
                          "File name too long"},
                    Fault{"ReadOnlyDestination",
                          [](const TempDir& dir) {
                              const std::string readOnly = dir / "read-only";
                              fs::create_directories(readOnly);
                              if (mount("tmpfs", readOnly.c_str(), "tmpfs", 0, "size=4m") != 0) {
                                  Scenario skipped;
                                  skipped.skip = "cannot mount a tmpfs here to make a read-only folder";
                                  return skipped;
                              }
                              fs::copy_file(Demo, readOnly + "/demo.mid");
                              mount(nullptr, readOnly.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
                              mountedFolder = readOnly;
                              return Faulty(readOnly + "/demo.mid");
                          },
                          "Read-only file system"},
                    Fault{"DiskFillsAtTheLastWrite", DiskFillingAtTheLastWrite,
                          "can't update LAME-tag frame"}),
    [](const auto& info) { return std::string(info.param.name); });

// A destination that is there already, a device even: nothing is written, in its place or beside it, and
// the reason names it; the next song converts.
TEST(DeviceFaultTest, DestinationOnAFullDevice)
{
    quenbrook::AudioEngine engine;
    quenbrook::AudioEngineSettings settings;
    settings.soundFontPath = QUENBROOK_SMALL_SOUNDFONT;
    engine.Start(settings);
    EXPECT_FALSE(quenbrook::ConvertFile(engine, Data + "/short.mid", "/dev/full", nullptr));
    EXPECT_NE(engine.LastError().find("/dev/full exists"), std::string::npos) << engine.LastError();
    EXPECT_EQ(HiddenFilesIn("/dev"), std::vector<std::string>());
    TempDir dir;
    EXPECT_TRUE(quenbrook::ConvertFile(engine, Data + "/short.mid", dir / "next.mp3", nullptr));
}

} // namespace
