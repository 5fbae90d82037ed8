#include "ExistingMp3.h"

#include "CompletionMark.h"
#include "FileNaming.h"

#include <array>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quenbrook::cli {
namespace {

std::optional<std::vector<unsigned char>> ReadFile(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    struct stat info
    {
    };
    std::optional<std::vector<unsigned char>> bytes;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        bytes.emplace(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        while (done < bytes->size()) {
            const ssize_t got = read(fd, bytes->data() + done, bytes->size() - done);
            if (got <= 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        bytes->resize(done);
    }
    close(fd);
    return bytes;
}

std::uint32_t BigEndian32(const unsigned char* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

struct FrameHeader
{
    std::size_t length = 0;
    std::size_t sideInfo = 0; // bytes of side information after the 4-byte header
    int samples = 0;          // per channel
};

// A Layer III frame header at `p`, if it is one.
std::optional<FrameHeader> ParseHeader(const unsigned char* p)
{
    static constexpr std::array<int, 16> Mpeg1Kbps{0,   32,  40,  48,  56,  64,  80,  96,
                                                   112, 128, 160, 192, 224, 256, 320, 0};
    static constexpr std::array<int, 16> Mpeg2Kbps{0,  8,  16, 24,  32,  40,  48,  56,
                                                   64, 80, 96, 112, 128, 144, 160, 0};
    static constexpr std::array<int, 3> Mpeg1Rates{44100, 48000, 32000};
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0 || ((p[1] >> 1) & 3) != 1) // sync, Layer III
        return std::nullopt;
    const int version = (p[1] >> 3) & 3; // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    const int bitrateIndex = p[2] >> 4;
    const int rateIndex = (p[2] >> 2) & 3;
    if (version == 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;
    const bool mpeg1 = version == 3;
    const int rate = Mpeg1Rates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const int kbps = (mpeg1 ? Mpeg1Kbps : Mpeg2Kbps)[bitrateIndex];
    const bool mono = (p[3] >> 6) == 3;
    FrameHeader header;
    header.samples = mpeg1 ? 1152 : 576;
    header.length = static_cast<std::size_t>((mpeg1 ? 144 : 72) * kbps * 1000 / rate + ((p[2] >> 1) & 1));
    header.sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    return header;
}

} // namespace

Mp3Frames ReadMp3Frames(const std::string& path)
{
    Mp3Frames result;
    const auto bytes = ReadFile(path);
    if (!bytes) {
        result.problem = "cannot be read";
        return result;
    }
    const std::vector<unsigned char>& data = *bytes;
    std::size_t at = 0;
    if (data.size() >= 10 && data[0] == 'I' && data[1] == 'D' && data[2] == '3') {
        at = 10 +
             ((data[6] & 0x7Fu) << 21 | (data[7] & 0x7Fu) << 14 | (data[8] & 0x7Fu) << 7 | (data[9] & 0x7Fu));
        if (data[5] & 0x10) // a footer
            at += 10;
    }
    std::size_t end = data.size();
    if (end >= at + 128 && data[end - 128] == 'T' && data[end - 127] == 'A' && data[end - 126] == 'G')
        end -= 128; // an ID3v1 tag
    const std::size_t audioStart = at;
    const auto first = at + 4 <= end ? ParseHeader(&data[at]) : std::nullopt;
    if (!first) {
        result.problem = "holds no MP3 frame where its audio should start";
        return result;
    }
    const std::size_t infoAt = at + 4 + first->sideInfo;
    if (infoAt + 16 > end || (std::string(data.begin() + infoAt, data.begin() + infoAt + 4) != "Xing" &&
                              std::string(data.begin() + infoAt, data.begin() + infoAt + 4) != "Info")) {
        result.problem = "has no frame count from its encoder (no Xing/Info frame)";
        return result;
    }
    const std::uint32_t flags = BigEndian32(&data[infoAt + 4]);
    if ((flags & 3) != 3) {
        result.problem = "has no frame and byte count from its encoder";
        return result;
    }
    const std::uint32_t declaredFrames = BigEndian32(&data[infoAt + 8]);
    const std::uint32_t declaredBytes = BigEndian32(&data[infoAt + 12]);
    std::int64_t frames = 0;
    int samplesPerFrame = first->samples;
    for (at += first->length; at < end; ++frames) {
        const auto header = at + 4 <= end ? ParseHeader(&data[at]) : std::nullopt;
        if (!header || at + header->length > end) {
            result.problem = "is cut off or damaged after " + std::to_string(frames) + " frames";
            return result;
        }
        at += header->length;
    }
    if (frames != declaredFrames || end - audioStart != declaredBytes) {
        result.problem = "holds " + std::to_string(frames) + " frames where its encoder wrote " +
                         std::to_string(declaredFrames);
        return result;
    }
    // lame's own tag after the Xing fields: encoder delay and padding, 12 bits each.
    std::int64_t trimmed = 0;
    const std::size_t lameAt = infoAt + 120;
    if (lameAt + 24 <= end && data[lameAt] == 'L' && data[lameAt + 1] == 'A' && data[lameAt + 2] == 'M') {
        const unsigned char* d = &data[lameAt + 21];
        trimmed = (d[0] << 4 | d[1] >> 4) + ((d[1] & 0x0F) << 8 | d[2]);
    }
    result.whole = true;
    result.frames = std::max<std::int64_t>(0, frames * samplesPerFrame - trimmed);
    return result;
}

std::optional<FinishedMp3> FindFinishedMp3(const std::string& plainName, const std::string& source,
                                           bool tagged, std::int64_t musicFrames)
{
    const std::string sourceName = source.substr(source.find_last_of('/') + 1);
    for (long long n = 1;; ++n) {
        const std::string name = n == 1 ? plainName : NumberedFileName(plainName, n);
        struct stat info
        {
        };
        if (lstat(name.c_str(), &info) != 0)
            return std::nullopt;
        if (!S_ISREG(info.st_mode))
            continue;
        if (tagged) {
            const auto mark = ReadCompletionMark(name);
            if (!mark || *mark != sourceName)
                continue;
        }
        const Mp3Frames frames = ReadMp3Frames(name);
        if (frames.whole && (tagged || frames.frames >= musicFrames))
            return FinishedMp3{name, frames.frames};
    }
}

} // namespace quenbrook::cli
