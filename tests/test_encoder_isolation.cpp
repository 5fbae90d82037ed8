// What the encoder gets from the converter: our options only, whatever the environment holds; no descriptor
// beyond the standard three but the MP3 it writes; a process group of its own.

#include "AudioEngine.h"
#include "ConvertFile.h"
#include "Mp3Decode.h"
#include "RunProcess.h"
#include "TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string Converter = QUENBROOK_BIN_DIR "/quenbrook-convert";
const std::string Data = QUENBROOK_TEST_DATA;

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The channel mode of the first MPEG audio frame: 3 is mono.
int ChannelMode(const std::string& mp3)
{
    for (std::size_t i = 0; i + 3 < mp3.size(); ++i)
        if (static_cast<unsigned char>(mp3[i]) == 0xFF &&
            (static_cast<unsigned char>(mp3[i + 1]) & 0xE0) == 0xE0)
            return static_cast<unsigned char>(mp3[i + 3]) >> 6;
    return -1;
}

TEST(EncoderIsolationTest, LameOptInTheEnvironmentChangesNothing)
{
    TempDir dir;
    fs::copy_file(Data + "/short.mid", dir / "a.mid");
    const auto result = RunProcess({"/usr/bin/env", "LAMEOPT=-m m -b 320", Converter, "--soundfont",
                                    QUENBROOK_SMALL_SOUNDFONT, dir / "a.mid"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string mp3 = ReadAll(dir / "a.mp3");
    EXPECT_NE(ChannelMode(mp3), 3) << "mono, as LAMEOPT asked";
    EXPECT_NE(mp3.find("Xing"), std::string::npos) << "not the variable bit rate of -V5";
    EXPECT_FALSE(DecodeMp3(dir / "a.mp3").empty());
}

TEST(EncoderIsolationTest, TheEncoderGetsNoDescriptorOfOursAndItsOwnProcessGroup)
{
    TempDir dir;
    fs::create_directories(dir.Path() / "bin");
    // A stand-in for lame that writes what it received into the "MP3".
    std::ofstream(dir / "bin/lame") << R"(#!/bin/sh
exec python3 -c '
import os, sys
sys.stdin.buffer.read()
extra = []
for fd in range(3, 1024):
    try:
        os.fstat(fd)
        extra.append(os.readlink("/proc/self/fd/%d" % fd))
    except OSError:
        pass
group = "own" if os.getpgrp() == os.getpid() else "shared"
open(sys.argv[-1], "w").write("descriptors: %s\ngroup: %s\n" % (extra, group))
' "$@"
)";
    fs::permissions(dir / "bin/lame", fs::perms::owner_all);
    fs::copy_file(Data + "/short.mid", dir / "a.mid");
    fs::copy_file(Data + "/held_note.mid", dir / "b.mid");

    // A descriptor the converter inherits without close-on-exec, as FluidSynth's open SoundFont is.
    const int inherited = open(QUENBROOK_SMALL_SOUNDFONT, O_RDONLY);
    ASSERT_GE(inherited, 0);
    const auto result =
        RunProcess({"/usr/bin/env", "PATH=" + (dir / "bin") + ":/usr/bin:/bin", Converter, "-j", "2",
                    "--no-tags", "--soundfont", QUENBROOK_SMALL_SOUNDFONT, dir / "a.mid", dir / "b.mid"});
    close(inherited);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Descriptor 3 is the MP3 itself, made by the converter under a hidden name beside its final one and
    // handed over: nothing else.
    for (const char* mp3 : {"a.mp3", "b.mp3"})
        EXPECT_THAT(ReadAll(dir / mp3),
                    testing::MatchesRegex("descriptors: \\['" + dir.Path().string() +
                                          "/\\.quenbrook-part-[A-Za-z0-9]+'\\]\ngroup: own\n"))
            << mp3;
}

// Processes whose command line mentions `text`.
std::vector<std::string> ProcessesMentioning(const std::string& text)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") == std::string::npos &&
            ReadAll(entry.path().string() + "/cmdline").find(text) != std::string::npos)
            found.push_back(pid);
    }
    return found;
}

TEST(EncoderIsolationTest, TheWatchdogsKillEndsWhatTheEncoderStarted)
{
    TempDir dir;
    fs::create_directories(dir.Path() / "bin");
    fs::copy_file("/bin/sleep", dir / "bin/linger");
    // An encoder that starts a helper of its own and then never finishes.
    std::ofstream(dir / "bin/lame") << R"(#!/bin/sh
"$(dirname "$0")/linger" 300 &
exec "$(dirname "$0")/linger" 300
)";
    fs::permissions(dir / "bin/lame", fs::perms::owner_all);

    quenbrook::AudioEngine engine;
    quenbrook::AudioEngineSettings settings;
    settings.soundFontPath = QUENBROOK_SMALL_SOUNDFONT;
    settings.encoderPath = dir / "bin/lame";
    settings.encoderStallTimeoutMs = 1000;
    engine.Start(settings);
    EXPECT_FALSE(quenbrook::ConvertFile(engine, Data + "/short.mid", dir / "a.mp3", nullptr));
    for (int wait = 0; wait < 50 && !ProcessesMentioning(dir / "bin/linger").empty(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(ProcessesMentioning(dir / "bin/linger"), std::vector<std::string>());
}

} // namespace
