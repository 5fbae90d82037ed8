#include "Mp3Frames.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace quenbrook {
namespace {

constexpr std::array<int, 16> Mpeg1Kbps = {0,   32,  40,  48,  56,  64,  80,  96,
                                           112, 128, 160, 192, 224, 256, 320, 0};
constexpr std::array<int, 16> Mpeg2Kbps = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
constexpr std::array<int, 3> Mpeg1Rates = {44100, 48000, 32000};

// A descriptor is read in blocks of this size, or of a whole frame where one is larger.
constexpr std::size_t BlockBytes = 64 * 1024;

std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | bytes[at + i];
    return value;
}

bool Starts(std::span<const std::uint8_t> bytes, std::size_t at, const char* text)
{
    const std::size_t length = std::strlen(text);
    return at + length <= bytes.size() && std::memcmp(&bytes[at], text, length) == 0;
}

// lame's tag CRCs run over megabytes of music, hence the table.
constexpr std::array<std::uint16_t, 256> ArcTable = [] {
    std::array<std::uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned crc = i;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xA001 : crc >> 1;
        table[i] = static_cast<std::uint16_t>(crc);
    }
    return table;
}();

} // namespace

std::optional<Mp3FrameHeader> ParseMp3FrameHeader(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 4)
        return std::nullopt;
    const std::uint8_t* h = bytes.data();
    Mp3FrameHeader header;
    header.version = (h[1] >> 3) & 3;
    const int layerBits = (h[1] >> 1) & 3; // 1 is Layer III
    const int bitrateIndex = h[2] >> 4;
    header.rateIndex = (h[2] >> 2) & 3;
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0 || header.version == 1 || layerBits == 0 ||
        bitrateIndex == 15 || header.rateIndex == 3)
        return std::nullopt;
    header.layer = 4 - layerBits;
    header.sampleRate = Mpeg1Rates[header.rateIndex] >> (header.Mpeg1() ? 0 : header.version == 2 ? 1 : 2);
    header.crc = (h[1] & 1) == 0;
    const int mode = h[3] >> 6; // 1 joint stereo, 3 mono
    header.channels = mode == 3 ? 1 : 2;
    header.intensityStereo = mode == 1 && (h[3] & 0x10) != 0;
    if (header.layer != 3)
        return header;
    header.kbps = header.Mpeg1() ? Mpeg1Kbps[bitrateIndex] : Mpeg2Kbps[bitrateIndex];
    header.sideInfoLength =
        header.Mpeg1() ? (header.channels == 1 ? 17 : 32) : (header.channels == 1 ? 9 : 17);
    header.samples = header.Mpeg1() ? 1152 : 576;
    if (header.kbps != 0) {
        const int padding = (h[2] >> 1) & 1;
        header.length = static_cast<std::size_t>(
            (header.Mpeg1() ? 144 : 72) * header.kbps * 1000 / header.sampleRate + padding);
    }
    return header;
}

std::size_t Id3v2TagLength(std::span<const std::uint8_t> start)
{
    if (start.size() < 10 || !Starts(start, 0, "ID3"))
        return 0;
    std::size_t length = 10 + ((start[5] & 0x10) ? 10 : 0); // a footer
    for (int i = 6; i < 10; ++i)
        length += static_cast<std::size_t>(start[i] & 0x7F) << (7 * (9 - i));
    return length;
}

std::uint16_t LameCrc(std::span<const std::uint8_t> bytes, std::uint16_t crc)
{
    for (const std::uint8_t byte : bytes)
        crc = static_cast<std::uint16_t>((crc >> 8) ^ ArcTable[(crc ^ byte) & 0xFF]);
    return crc;
}

std::optional<Mp3InfoTag> FindInfoTag(std::span<const std::uint8_t> frame, const Mp3FrameHeader& header)
{
    const std::size_t end = std::min(frame.size(), header.length);
    // lame puts the tag where the side information of an unprotected frame ends, CRC or not; others after
    // the side information of a protected frame.
    for (std::size_t xing : {4 + header.sideInfoLength, 6 + header.sideInfoLength}) {
        if (xing + 8 > end || (!Starts(frame, xing, "Xing") && !Starts(frame, xing, "Info")))
            continue;
        Mp3InfoTag info;
        info.xingAt = xing;
        info.flags = BigEndian(frame, xing + 4, 4);
        std::size_t field = xing + 8;
        if (info.flags & 1) {
            if (field + 4 <= end)
                info.frames = BigEndian(frame, field, 4);
            field += 4;
        }
        if (info.flags & 2) {
            if (field + 4 <= end)
                info.bytes = BigEndian(frame, field, 4);
            field += 4;
        }
        field += (info.flags & 4 ? 100 : 0) + (info.flags & 8 ? 4 : 0); // seek table, quality
        const std::size_t lame = field;
        if (end >= lame + LameField::End && (Starts(frame, lame, "LAME") || Starts(frame, lame, "L3.99") ||
                                             LameCrc(frame.first(lame + LameField::TagCrc)) ==
                                                 BigEndian(frame, lame + LameField::TagCrc, 2))) {
            info.lameAt = lame;
            const std::uint32_t delays = BigEndian(frame, lame + LameField::DelayAndPadding, 3);
            info.encoderDelay = static_cast<int>(delays >> 12);
            info.encoderPadding = static_cast<int>(delays & 0xFFF);
        }
        return info;
    }
    return std::nullopt;
}

Mp3FrameWalk::Mp3FrameWalk(std::span<const std::uint8_t> file) : window_(file), size_(file.size())
{
    Start();
}

Mp3FrameWalk::Mp3FrameWalk(int fd) : fd_(fd)
{
    struct stat status
    {
    };
    if (fstat(fd, &status) != 0)
        throw std::runtime_error(std::strerror(errno));
    size_ = static_cast<std::size_t>(status.st_size);
    Start();
}

void Mp3FrameWalk::Start()
{
    audioStart_ = at_ = Id3v2TagLength(Look(0, 10));
    if (audioStart_ > size_) {
        at_ = 0;
        Stop(Mp3WalkFault::Kind::Id3v2PastEnd);
    }
}

std::span<const std::uint8_t> Mp3FrameWalk::Look(std::size_t at, std::size_t count)
{
    count = at < size_ ? std::min(count, size_ - at) : 0;
    if (at >= windowAt_ && at + count <= windowAt_ + window_.size())
        return window_.subspan(at - windowAt_, count);
    if (fd_ < 0)
        return {};
    block_.resize(std::min(std::max(count, BlockBytes), size_ - at));
    std::size_t done = 0;
    while (done < block_.size()) {
        const ssize_t got =
            pread(fd_, block_.data() + done, block_.size() - done, static_cast<off_t>(at + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw std::runtime_error(std::strerror(errno));
        if (got == 0)
            break; // the file became shorter: what is there is all there is
        done += static_cast<std::size_t>(got);
    }
    block_.resize(done);
    window_ = block_;
    windowAt_ = at;
    return window_.first(std::min(count, done));
}

std::optional<Mp3Frame> Mp3FrameWalk::Stop(Mp3WalkFault::Kind kind, int layer)
{
    fault_ = Mp3WalkFault{kind, at_, layer};
    ended_ = true;
    return std::nullopt;
}

std::optional<Mp3Frame> Mp3FrameWalk::Next()
{
    using Kind = Mp3WalkFault::Kind;
    if (ended_ || at_ >= size_) {
        ended_ = true;
        return std::nullopt;
    }
    if (first_ && size_ - at_ == Id3v1TagLength && Starts(Look(at_, 3), 0, "TAG")) {
        ended_ = true;
        return std::nullopt;
    }
    const auto header = ParseMp3FrameHeader(Look(at_, 4));
    if (!header)
        return Stop(Kind::NotAFrame);
    if (header->layer != 3)
        return Stop(Kind::NotLayer3, header->layer);
    if (header->kbps == 0)
        return Stop(Kind::FreeFormat);
    if (first_ && (header->version != first_->version || header->rateIndex != first_->rateIndex))
        return Stop(Kind::NotAFrame);
    if (header->length < header->SideInfoOffset() + header->sideInfoLength)
        return Stop(Kind::NoRoomForSideInfo);
    if (size_ - at_ < header->length)
        return Stop(Kind::CutShort);
    if (!first_)
        first_ = header;
    const Mp3Frame frame{at_, *header};
    at_ += header->length;
    return frame;
}

} // namespace quenbrook
