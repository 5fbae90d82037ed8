#include "LameEncode.h"

#include "RunProcess.h"
#include "WavHeader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

std::string OnPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    const std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string candidate = folders.substr(start, end - start) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return name;
}

} // namespace

void WriteChordWav(const std::string& path)
{
    const auto header = quenbrook::StreamingWavHeader(ChordRate, 2);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(header.data()), header.size());
    for (int i = 0; i < ChordFrames; ++i) {
        const double t = double(i) / ChordRate, swell = std::sin(M_PI * t / 3.0);
        const double left = std::sin(2 * M_PI * 440 * t) + 0.5 * std::sin(2 * M_PI * 659.3 * t);
        const double right = std::sin(2 * M_PI * 329.6 * t) + 0.4 * std::sin(2 * M_PI * 1250 * t);
        for (double v : {left, right}) {
            const auto s = static_cast<std::int16_t>(std::lround(0.27 * swell * v * 32767));
            out.put(static_cast<char>(s & 0xFF)).put(static_cast<char>((s >> 8) & 0xFF));
        }
    }
}

std::vector<std::uint8_t> EncodeChords(const TempDir& dir, const std::vector<std::string>& options)
{
    const std::string wav = dir / "in.wav", mp3 = dir / "lame.mp3";
    WriteChordWav(wav);
    std::vector<std::string> command = {OnPath("lame"), "--quiet"};
    command.insert(command.end(), options.begin(), options.end());
    command.insert(command.end(), {wav, mp3});
    const ProcessResult lame = RunProcess(command);
    EXPECT_EQ(lame.exitCode, 0) << lame.err;
    return ReadBytes(mp3);
}

std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
