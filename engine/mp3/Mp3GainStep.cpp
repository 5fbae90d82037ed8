#include "Mp3GainStep.h"

#include "Mp3Frames.h"

#include <algorithm>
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

std::uint16_t ArcCrc(const Bytes& file, std::size_t from, std::size_t to)
{
    return LameCrc(std::span(file).subspan(from, to - from));
}

std::string Describe(const Mp3WalkFault& fault, std::size_t audioStart)
{
    using Kind = Mp3WalkFault::Kind;
    switch (fault.kind) {
    case Kind::Id3v2PastEnd:
        return "its ID3v2 tag claims to be longer than the file";
    case Kind::NotAFrame:
        break;
    case Kind::NotLayer3:
        return std::string("the frame ") + AtByte(fault.at) + " is " +
               (fault.layer == 1 ? "Layer I" : "Layer II") + ", only Layer III can be stepped";
    case Kind::FreeFormat:
        return "the frame " + AtByte(fault.at) + " has a free-format bitrate";
    case Kind::NoRoomForSideInfo:
        return "the frame " + AtByte(fault.at) + " is too short for its side information";
    case Kind::CutShort:
        return "its last frame " + AtByte(fault.at) + " is cut short";
    }
    return fault.at == audioStart ? "it does not begin with an MPEG audio frame (" + AtByte(fault.at) + ")"
                                  : "it has bytes that are no MPEG audio frame " + AtByte(fault.at);
}

std::size_t SideInfoAt(const Mp3Frame& frame)
{
    return frame.at + frame.header.SideInfoOffset();
}

std::uint16_t ComputedFrameCrc(const Bytes& file, const Mp3Frame& frame)
{
    const std::uint16_t header = FrameCrcOver(0xFFFF, &file[frame.at + 2], 2);
    return FrameCrcOver(header, &file[SideInfoAt(frame)], frame.header.sideInfoLength);
}

struct GainField
{
    std::size_t bit = 0; // from the start of the file
    int value = 0;
    bool silent = false; // no coded bits: nothing for the gain to scale
};

// The global_gain of every granule and channel of a frame, found by walking its side information.
std::vector<GainField> GainFields(const Bytes& file, const Mp3Frame& frame)
{
    std::size_t bit = SideInfoAt(frame) * 8;
    auto read = [&](int bits) {
        unsigned value = 0;
        for (int i = 0; i < bits; ++i, ++bit)
            value = value << 1 | ((file[bit / 8] >> (7 - bit % 8)) & 1);
        return static_cast<int>(value);
    };
    const bool mpeg1 = frame.header.Mpeg1();
    const int channels = frame.header.channels;
    bit += mpeg1 ? 9 : 8;                              // main_data_begin
    bit += mpeg1 ? (channels == 1 ? 5 : 3) : channels; // private bits
    bit += mpeg1 ? 4 * channels : 0;                   // scfsi
    std::vector<GainField> fields;
    for (int granule = 0; granule < (mpeg1 ? 2 : 1); ++granule) {
        for (int channel = 0; channel < channels; ++channel) {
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

// The Xing/Info frame lame writes first and its tag.
struct InfoFrame
{
    Mp3Frame frame;
    Mp3InfoTag tag;

    std::size_t End() const { return frame.at + frame.header.length; }
    // Where lame's extension lies in the file, when there is one.
    std::optional<std::size_t> LameAt() const
    {
        return tag.lameAt ? std::optional(frame.at + *tag.lameAt) : std::nullopt;
    }
};

struct Layout
{
    std::optional<InfoFrame> info;
    std::vector<Mp3Frame> audio;
    std::size_t audioEnd = 0;
};

// Walks the file frame by frame from after an ID3v2 tag to the end or to an ID3v1 tag.
Layout ReadLayout(const Bytes& file, const std::string& name)
{
    Layout layout;
    Mp3FrameWalk walk(file);
    for (bool first = true; const auto frame = walk.Next(); first = false) {
        if (first) {
            if (const auto tag = FindInfoTag(walk.Bytes(*frame), frame->header)) {
                layout.info = InfoFrame{*frame, *tag};
                continue;
            }
        }
        layout.audio.push_back(*frame);
    }
    if (walk.Fault())
        Refuse(name, Describe(*walk.Fault(), walk.AudioStart()));
    layout.audioEnd = walk.Position();
    if (layout.audio.empty())
        Refuse(name, "it holds no MPEG Layer III audio frames");
    return layout;
}

// Where the music CRC ends: lame counts its music length from the Info frame on; a length that does not
// fit the file falls back to the last audio frame.
std::size_t MusicEnd(const Bytes& file, const Layout& layout)
{
    const InfoFrame& info = *layout.info;
    const std::size_t length = BigEndian(file, *info.LameAt() + LameField::MusicLength, 4);
    if (length >= info.frame.header.length && length <= file.size() - info.frame.at)
        return info.frame.at + length;
    return layout.audioEnd;
}

LameTagState TagState(const Bytes& file, const Layout& layout)
{
    LameTagState state;
    if (!layout.info || !layout.info->LameAt())
        return state;
    const std::size_t lame = *layout.info->LameAt();
    state.present = true;
    state.storedMusicCrc = static_cast<std::uint16_t>(BigEndian(file, lame + LameField::MusicCrc, 2));
    state.computedMusicCrc = ArcCrc(file, layout.info->End(), MusicEnd(file, layout));
    state.storedTagCrc = static_cast<std::uint16_t>(BigEndian(file, lame + LameField::TagCrc, 2));
    state.computedTagCrc = ArcCrc(file, layout.info->frame.at, lame + LameField::TagCrc);
    state.mp3GainSteps = static_cast<std::int8_t>(file[lame + LameField::Mp3Gain]);
    const std::uint32_t radio = BigEndian(file, lame + LameField::RadioGain, 2);
    state.radioGainSet = (radio >> 13) != 0;
    state.radioGainTenthsDb = static_cast<int>(radio & 0x1FF) * (radio & 0x200 ? -1 : 1);
    state.peak = BigEndian(file, lame + LameField::Peak, 4);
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
    for (const Mp3Frame& frame : layout.audio) {
        if (frame.header.intensityStereo)
            Refuse(name, "the frame " + AtByte(frame.at) +
                             " uses intensity stereo, whose right channel does not follow the gain");
        if (frame.header.crc && ComputedFrameCrc(file, frame) != BigEndian(file, frame.at + 4, 2))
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
    for (const Mp3Frame& frame : layout.audio)
        if (frame.header.crc)
            PutBigEndian(file, frame.at + 4, 2, ComputedFrameCrc(file, frame));
    std::size_t from = layout.audio.front().at;
    if (tag.present) {
        const InfoFrame& info = *layout.info;
        const std::size_t lame = *info.LameAt();
        from = info.frame.at;
        file[lame + LameField::Mp3Gain] =
            static_cast<std::uint8_t>(static_cast<std::int8_t>(tag.mp3GainSteps + steps));
        for (std::size_t at : {lame + LameField::RadioGain, lame + LameField::AudiophileGain})
            PutBigEndian(file, at, 2,
                         SteppedReplayGain(static_cast<std::uint16_t>(BigEndian(file, at, 2)), steps));
        if (tag.peak != 0) {
            const double peak = std::round(tag.peak * std::exp2(steps / 4.0));
            PutBigEndian(file, lame + LameField::Peak, 4,
                         static_cast<std::uint32_t>(
                             std::min(peak, double{std::numeric_limits<std::uint32_t>::max()})));
        }
        PutBigEndian(file, lame + LameField::MusicCrc, 2, ArcCrc(file, info.End(), MusicEnd(file, layout)));
        PutBigEndian(file, lame + LameField::TagCrc, 2,
                     ArcCrc(file, info.frame.at, lame + LameField::TagCrc));
    }
    WriteSpan(fd, file, from, layout.audioEnd, name);
}

LameTagState ReadLameTag(const std::vector<std::uint8_t>& file, const std::string& name)
{
    return TagState(file, ReadLayout(file, name));
}

} // namespace quenbrook
