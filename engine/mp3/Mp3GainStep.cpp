#include "Mp3GainStep.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace quenbrook {
namespace {

using Bytes = std::vector<std::uint8_t>;

[[noreturn]] void Refuse(const std::string& name, const std::string& reason)
{
    throw std::runtime_error("cannot change the level of " + name + ": " + reason);
}

std::string AtByte(std::size_t offset)
{
    return "at byte " + std::to_string(offset);
}

std::uint32_t BigEndian(const Bytes& file, std::size_t at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | file[at + i];
    return value;
}

void PutBigEndian(Bytes& file, std::size_t at, int bytes, std::uint32_t value)
{
    for (int i = bytes - 1; i >= 0; --i, value >>= 8)
        file[at + i] = static_cast<std::uint8_t>(value);
}

// The CRC of a protected frame: CRC-16, polynomial 0x8005, starting at 0xFFFF, most significant bit first.
std::uint16_t FrameCrcOver(std::uint16_t crc, const std::uint8_t* data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= static_cast<std::uint16_t>(data[i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint16_t>(crc & 0x8000 ? (crc << 1) ^ 0x8005 : crc << 1);
    }
    return crc;
}

// lame's Info tag CRCs: CRC-16/ARC (reflected polynomial 0xA001, starting at 0). The music CRC runs over
// megabytes, hence the table.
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

std::uint16_t ArcCrc(const Bytes& file, std::size_t from, std::size_t to)
{
    std::uint16_t crc = 0;
    for (std::size_t i = from; i < to; ++i)
        crc = static_cast<std::uint16_t>((crc >> 8) ^ ArcTable[(crc ^ file[i]) & 0xFF]);
    return crc;
}

struct Frame
{
    std::size_t at = 0;
    std::size_t length = 0;
    int version = 3; // header bits: 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    int rateIndex = 0;
    int channels = 2;
    bool crc = false;
    bool intensityStereo = false;
    std::size_t sideInfoLength = 0;

    bool Mpeg1() const { return version == 3; }
    std::size_t SideInfoAt() const { return at + (crc ? 6 : 4); }
};

constexpr std::array<int, 16> Mpeg1Kbps = {0,   32,  40,  48,  56,  64,  80,  96,
                                           112, 128, 160, 192, 224, 256, 320, 0};
constexpr std::array<int, 16> Mpeg2Kbps = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
constexpr std::array<int, 3> Mpeg1Rates = {44100, 48000, 32000};

// Reads the header of the frame at `at`. `first` is the stream's first frame, whose MPEG version and
// sample rate every later frame shares: a header that changes them is a chance sync word in garbage.
Frame ReadFrame(const Bytes& file, std::size_t at, const std::string& name, const Frame* first)
{
    const std::string notFrame = first ? "it has bytes that are no MPEG audio frame " + AtByte(at)
                                       : "it does not begin with an MPEG audio frame (" + AtByte(at) + ")";
    if (file.size() - at < 4)
        Refuse(name, notFrame);
    const std::uint8_t* h = &file[at];
    Frame frame;
    frame.at = at;
    frame.version = (h[1] >> 3) & 3;
    const int layer = (h[1] >> 1) & 3; // 1 is Layer III
    const int bitrateIndex = h[2] >> 4;
    frame.rateIndex = (h[2] >> 2) & 3;
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0 || frame.version == 1 || layer == 0 || bitrateIndex == 15 ||
        frame.rateIndex == 3)
        Refuse(name, notFrame);
    if (layer != 1)
        Refuse(name, std::string("the frame ") + AtByte(at) + " is " + (layer == 3 ? "Layer I" : "Layer II") +
                         ", only Layer III can be stepped");
    if (bitrateIndex == 0)
        Refuse(name, "the frame " + AtByte(at) + " has a free-format bitrate");
    if (first && (frame.version != first->version || frame.rateIndex != first->rateIndex))
        Refuse(name, notFrame);

    const int rate = Mpeg1Rates[frame.rateIndex] >> (frame.Mpeg1() ? 0 : frame.version == 2 ? 1 : 2);
    const int kbps = frame.Mpeg1() ? Mpeg1Kbps[bitrateIndex] : Mpeg2Kbps[bitrateIndex];
    const int padding = (h[2] >> 1) & 1;
    frame.length = static_cast<std::size_t>((frame.Mpeg1() ? 144 : 72) * kbps * 1000 / rate + padding);
    frame.crc = (h[1] & 1) == 0;
    const int mode = h[3] >> 6; // 1 joint stereo, 3 mono
    frame.channels = mode == 3 ? 1 : 2;
    frame.intensityStereo = mode == 1 && (h[3] & 0x10) != 0;
    frame.sideInfoLength = frame.Mpeg1() ? (frame.channels == 1 ? 17 : 32) : (frame.channels == 1 ? 9 : 17);
    if (frame.length < frame.SideInfoAt() - at + frame.sideInfoLength)
        Refuse(name, "the frame " + AtByte(at) + " is too short for its side information");
    if (file.size() - at < frame.length)
        Refuse(name, "its last frame " + AtByte(at) + " is cut short");
    return frame;
}

std::uint16_t ComputedFrameCrc(const Bytes& file, const Frame& frame)
{
    const std::uint16_t header = FrameCrcOver(0xFFFF, &file[frame.at + 2], 2);
    return FrameCrcOver(header, &file[frame.SideInfoAt()], frame.sideInfoLength);
}

struct GainField
{
    std::size_t bit = 0; // from the start of the file
    int value = 0;
    bool silent = false; // no coded bits: nothing for the gain to scale
};

// The global_gain of every granule and channel of a frame, found by walking its side information.
std::vector<GainField> GainFields(const Bytes& file, const Frame& frame)
{
    std::size_t bit = frame.SideInfoAt() * 8;
    auto read = [&](int bits) {
        unsigned value = 0;
        for (int i = 0; i < bits; ++i, ++bit)
            value = value << 1 | ((file[bit / 8] >> (7 - bit % 8)) & 1);
        return static_cast<int>(value);
    };
    const bool mpeg1 = frame.Mpeg1();
    bit += mpeg1 ? 9 : 8;                                          // main_data_begin
    bit += mpeg1 ? (frame.channels == 1 ? 5 : 3) : frame.channels; // private bits
    bit += mpeg1 ? 4 * frame.channels : 0;                         // scfsi
    std::vector<GainField> fields;
    for (int granule = 0; granule < (mpeg1 ? 2 : 1); ++granule) {
        for (int channel = 0; channel < frame.channels; ++channel) {
            const int part23Length = read(12);
            bit += 9; // big_values
            GainField field;
            field.bit = bit;
            field.value = read(8);
            field.silent = part23Length == 0;
            fields.push_back(field);
            bit += mpeg1 ? 4 : 9; // scalefac_compress
            bit += 1 + 22;        // window switching and the block type, table selects, gains or regions
            bit += mpeg1 ? 3 : 2; // preflag (MPEG-1 only), scalefac_scale, count1table_select
        }
    }
    return fields;
}

void PutGain(Bytes& file, std::size_t bit, int value)
{
    for (int i = 7; i >= 0; --i, ++bit) {
        const auto mask = static_cast<std::uint8_t>(0x80 >> (bit % 8));
        file[bit / 8] =
            static_cast<std::uint8_t>((value >> i) & 1 ? file[bit / 8] | mask : file[bit / 8] & ~mask);
    }
}

// The Xing/Info frame lame writes first and where the LAME extension of its tag lies in it.
struct InfoFrame
{
    Frame frame;
    std::optional<std::size_t> lameAt;
};

// Offsets inside the LAME extension.
constexpr std::size_t PeakAt = 11, RadioGainAt = 15, AudiophileGainAt = 17, Mp3GainAt = 25,
                      MusicLengthAt = 28, MusicCrcAt = 32, TagCrcAt = 34, LameLength = 36;

std::optional<InfoFrame> FindInfoFrame(const Bytes& file, const Frame& frame)
{
    const std::size_t end = frame.at + frame.length;
    // lame puts the tag where the side information of an unprotected frame ends, CRC or not; others after
    // the side information of a protected frame.
    for (std::size_t tag : {frame.at + 4 + frame.sideInfoLength, frame.at + 6 + frame.sideInfoLength}) {
        if (tag + 8 > end ||
            (std::memcmp(&file[tag], "Xing", 4) != 0 && std::memcmp(&file[tag], "Info", 4) != 0))
            continue;
        InfoFrame info{frame, std::nullopt};
        const std::uint32_t flags = BigEndian(file, tag + 4, 4);
        std::size_t lame =
            tag + 8 + (flags & 1 ? 4 : 0) + (flags & 2 ? 4 : 0) + (flags & 4 ? 100 : 0) + (flags & 8 ? 4 : 0);
        if (end >= lame + LameLength &&
            (std::memcmp(&file[lame], "LAME", 4) == 0 || std::memcmp(&file[lame], "L3.99", 5) == 0 ||
             ArcCrc(file, frame.at, lame + TagCrcAt) == BigEndian(file, lame + TagCrcAt, 2)))
            info.lameAt = lame;
        return info;
    }
    return std::nullopt;
}

struct Layout
{
    std::optional<InfoFrame> info;
    std::vector<Frame> audio;
    std::size_t audioEnd = 0;
};

std::size_t Id3v2Length(const Bytes& file, const std::string& name)
{
    if (file.size() < 10 || std::memcmp(file.data(), "ID3", 3) != 0)
        return 0;
    std::size_t length = 10 + ((file[5] & 0x10) ? 10 : 0);
    for (int i = 6; i < 10; ++i)
        length += static_cast<std::size_t>(file[i] & 0x7F) << (7 * (9 - i));
    if (length > file.size())
        Refuse(name, "its ID3v2 tag claims to be longer than the file");
    return length;
}

// Walks the file frame by frame from after an ID3v2 tag to the end or to an ID3v1 tag.
Layout ReadLayout(const Bytes& file, const std::string& name)
{
    Layout layout;
    std::optional<Frame> first;
    std::size_t at = Id3v2Length(file, name);
    while (at < file.size()) {
        if (first && file.size() - at == 128 && std::memcmp(&file[at], "TAG", 3) == 0)
            break;
        const Frame frame = ReadFrame(file, at, name, first ? &*first : nullptr);
        at += frame.length;
        if (!first) {
            first = frame;
            if ((layout.info = FindInfoFrame(file, frame)))
                continue;
        }
        layout.audio.push_back(frame);
    }
    layout.audioEnd = at;
    if (layout.audio.empty())
        Refuse(name, "it holds no MPEG Layer III audio frames");
    return layout;
}

// Where the music CRC ends: lame counts its music length from the Info frame on; a length that does not
// fit the file falls back to the last audio frame.
std::size_t MusicEnd(const Bytes& file, const Layout& layout)
{
    const InfoFrame& info = *layout.info;
    const std::size_t length = BigEndian(file, *info.lameAt + MusicLengthAt, 4);
    if (length >= info.frame.length && length <= file.size() - info.frame.at)
        return info.frame.at + length;
    return layout.audioEnd;
}

LameTagState TagState(const Bytes& file, const Layout& layout)
{
    LameTagState state;
    if (!layout.info || !layout.info->lameAt)
        return state;
    const std::size_t lame = *layout.info->lameAt;
    state.present = true;
    state.storedMusicCrc = static_cast<std::uint16_t>(BigEndian(file, lame + MusicCrcAt, 2));
    state.computedMusicCrc =
        ArcCrc(file, layout.info->frame.at + layout.info->frame.length, MusicEnd(file, layout));
    state.storedTagCrc = static_cast<std::uint16_t>(BigEndian(file, lame + TagCrcAt, 2));
    state.computedTagCrc = ArcCrc(file, layout.info->frame.at, lame + TagCrcAt);
    state.mp3GainSteps = static_cast<std::int8_t>(file[lame + Mp3GainAt]);
    const std::uint32_t radio = BigEndian(file, lame + RadioGainAt, 2);
    state.radioGainSet = (radio >> 13) != 0;
    state.radioGainTenthsDb = static_cast<int>(radio & 0x1FF) * (radio & 0x200 ? -1 : 1);
    state.peak = BigEndian(file, lame + PeakAt, 4);
    return state;
}

// A ReplayGain field: name code (3 bits, 0 when unset), originator (3), sign (1), gain in 0.1 dB (9). The
// gain to apply falls by as much as the level rises; beyond 9 bits it stays at the limit, as lame keeps it.
std::uint16_t SteppedReplayGain(std::uint16_t field, int steps)
{
    if ((field >> 13) == 0)
        return field;
    int tenths = (field & 0x1FF) * (field & 0x200 ? -1 : 1);
    tenths -= static_cast<int>(std::lround(steps * Mp3GainStepDb * 10));
    tenths = std::clamp(tenths, -0x1FF, 0x1FF);
    return static_cast<std::uint16_t>((field & 0xFC00) | (tenths < 0 ? 0x200 | -tenths : tenths));
}

Bytes ReadAll(int fd, const std::string& name)
{
    struct stat status
    {
    };
    if (fstat(fd, &status) != 0)
        Refuse(name, std::string("it cannot be read: ") + std::strerror(errno));
    if (status.st_size > (std::int64_t{1} << 30))
        Refuse(name, "it is larger than 1 GiB");
    Bytes file(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    while (done < file.size()) {
        const ssize_t got = pread(fd, file.data() + done, file.size() - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Refuse(name, std::string("it cannot be read: ") + std::strerror(errno));
        if (got == 0)
            Refuse(name, "it became shorter while being read");
        done += static_cast<std::size_t>(got);
    }
    return file;
}

void WriteSpan(int fd, const Bytes& file, std::size_t from, std::size_t to, const std::string& name)
{
    while (from < to) {
        const ssize_t put = pwrite(fd, file.data() + from, to - from, static_cast<off_t>(from));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            throw std::runtime_error(
                "writing the new level into " + name +
                " failed, the file may be partly changed: " + std::strerror(put < 0 ? errno : EIO));
        from += static_cast<std::size_t>(put);
    }
}

} // namespace

void StepMp3Gain(int fd, int steps, const std::string& name)
{
    Bytes file = ReadAll(fd, name);
    const Layout layout = ReadLayout(file, name);
    const LameTagState tag = TagState(file, layout);

    // Everything is checked first; the file changes only once nothing can refuse any more.
    std::vector<GainField> gains;
    for (const Frame& frame : layout.audio) {
        if (frame.intensityStereo)
            Refuse(name, "the frame " + AtByte(frame.at) +
                             " uses intensity stereo, whose right channel does not follow the gain");
        if (frame.crc && ComputedFrameCrc(file, frame) != BigEndian(file, frame.at + 4, 2))
            Refuse(name, "the frame " + AtByte(frame.at) + " fails its CRC check");
        for (GainField field : GainFields(file, frame)) {
            if (field.silent)
                continue;
            field.value += steps;
            if (field.value < 0 || field.value > 255)
                Refuse(name, "its level cannot go " + std::string(steps > 0 ? "up" : "down") + " by " +
                                 std::to_string(std::abs(steps)) + " steps: a gain in the frame " +
                                 AtByte(frame.at) + " would leave the range 0 to 255");
            gains.push_back(field);
        }
    }
    if (tag.present) {
        if (tag.storedTagCrc != tag.computedTagCrc)
            Refuse(name, "the CRC of its LAME tag does not match the tag");
        if (tag.mp3GainSteps + steps < std::numeric_limits<std::int8_t>::min() ||
            tag.mp3GainSteps + steps > std::numeric_limits<std::int8_t>::max())
            Refuse(name, "the gain its LAME tag records would leave the range -128 to 127 steps");
    }
    if (steps == 0)
        return;

    for (const GainField& field : gains)
        PutGain(file, field.bit, field.value);
    for (const Frame& frame : layout.audio)
        if (frame.crc)
            PutBigEndian(file, frame.at + 4, 2, ComputedFrameCrc(file, frame));
    std::size_t from = layout.audio.front().at;
    if (tag.present) {
        const InfoFrame& info = *layout.info;
        const std::size_t lame = *info.lameAt;
        from = info.frame.at;
        file[lame + Mp3GainAt] =
            static_cast<std::uint8_t>(static_cast<std::int8_t>(tag.mp3GainSteps + steps));
        for (std::size_t at : {lame + RadioGainAt, lame + AudiophileGainAt})
            PutBigEndian(file, at, 2,
                         SteppedReplayGain(static_cast<std::uint16_t>(BigEndian(file, at, 2)), steps));
        if (tag.peak != 0) {
            const double peak = std::round(tag.peak * std::exp2(steps / 4.0));
            PutBigEndian(file, lame + PeakAt, 4,
                         static_cast<std::uint32_t>(
                             std::min(peak, double{std::numeric_limits<std::uint32_t>::max()})));
        }
        PutBigEndian(file, lame + MusicCrcAt, 2,
                     ArcCrc(file, info.frame.at + info.frame.length, MusicEnd(file, layout)));
        PutBigEndian(file, lame + TagCrcAt, 2, ArcCrc(file, info.frame.at, lame + TagCrcAt));
    }
    WriteSpan(fd, file, from, layout.audioEnd, name);
}

LameTagState ReadLameTag(const std::vector<std::uint8_t>& file, const std::string& name)
{
    return TagState(file, ReadLayout(file, name));
}

} // namespace quenbrook
