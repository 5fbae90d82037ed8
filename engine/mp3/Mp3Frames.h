#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quenbrook {

// The header of one MPEG audio frame. Length, side information and samples are those of Layer III, the
// only layer an MP3 of ours holds; they are 0 for the other layers and for a free-format bit rate.
struct Mp3FrameHeader
{
    int version = 3; // header bits: 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    int layer = 3;   // 1, 2 or 3
    int rateIndex = 0;
    int sampleRate = 0;
    int kbps = 0; // 0: free format, whose frame length the header does not tell
    int channels = 2;
    bool crc = false; // a 16-bit CRC follows the header
    bool intensityStereo = false;
    std::size_t length = 0; // the whole frame, header included
    std::size_t sideInfoLength = 0;
    int samples = 0; // per channel

    bool Mpeg1() const { return version == 3; }
    // Where the side information starts in the frame.
    std::size_t SideInfoOffset() const { return crc ? 6 : 4; }
};

// The header the first four of `bytes` hold, or nothing when they cannot begin an MPEG audio frame (no sync
// word, or a reserved version, layer, bit rate or sample rate).
std::optional<Mp3FrameHeader> ParseMp3FrameHeader(std::span<const std::uint8_t> bytes);

// The bytes an ID3v2 tag at the start of a file takes (header, tag and footer) as its first ten bytes
// say; 0 when `start` holds no ID3v2 header. The tag may claim more than the file has.
std::size_t Id3v2TagLength(std::span<const std::uint8_t> start);

// An ID3v1 tag: the last 128 bytes of a file, starting with "TAG".
inline constexpr std::size_t Id3v1TagLength = 128;

// Where the fields of lame's extension lie, counted from its start (its 9-byte version string).
namespace LameField {
inline constexpr std::size_t Peak = 11; // 32 bits, 1 << 23 full scale; 0 when not measured
inline constexpr std::size_t RadioGain = 15;
inline constexpr std::size_t AudiophileGain = 17;
inline constexpr std::size_t DelayAndPadding = 21; // 12 bits each
inline constexpr std::size_t Mp3Gain = 25;         // signed, in steps of 1.5 dB
inline constexpr std::size_t MusicLength = 28;     // bytes from the Info frame's start to the music's end
inline constexpr std::size_t MusicCrc = 32;
inline constexpr std::size_t TagCrc = 34; // over the Info frame up to here
inline constexpr std::size_t End = 36;
} // namespace LameField

// lame's first frame carries no audio: where the side information would start stands a Xing header
// ("Xing" for VBR, "Info" for CBR), 32-bit flags and the fields they announce (frame count, byte count,
// 100-byte seek table, quality), then lame's own extension. lame always writes all four fields, so its
// extension starts 120 bytes after "Xing"; lame's own reader, like the decoders, follows the flags, and so
// does this one.
struct Mp3InfoTag
{
    std::size_t xingAt = 0; // in the frame
    std::uint32_t flags = 0;
    std::optional<std::uint32_t> frames; // audio frames after the Info frame
    std::optional<std::uint32_t> bytes;  // of the whole stream, the Info frame included
    std::optional<std::size_t> lameAt;   // lame's extension, in the frame
    int encoderDelay = 0;                // samples lame put before the music (from its extension)
    int encoderPadding = 0;              // and after it
};

// The Info tag of the whole frame `frame` with header `header`, or nothing when it is an audio frame.
std::optional<Mp3InfoTag> FindInfoTag(std::span<const std::uint8_t> frame, const Mp3FrameHeader& header);

// The CRC-16/ARC of lame's music and tag CRC fields (reflected polynomial 0xA001), continued from `crc`.
std::uint16_t LameCrc(std::span<const std::uint8_t> bytes, std::uint16_t crc = 0);

// One frame of a walk: where it starts in the file, and its header.
struct Mp3Frame
{
    std::size_t at = 0;
    Mp3FrameHeader header;
};

// Why a walk stopped before the end of the audio.
struct Mp3WalkFault
{
    enum class Kind {
        Id3v2PastEnd,      // the ID3v2 tag claims more bytes than the file has
        NotAFrame,         // bytes that are no MPEG audio frame, or one of another version or sample rate
        NotLayer3,         // `layer` says which
        FreeFormat,        // no bit rate in the header
        NoRoomForSideInfo, // the frame is shorter than its side information
        CutShort,          // the file ends inside the frame
    };
    Kind kind = Kind::NotAFrame;
    std::size_t at = 0;
    int layer = 3;
};

// Walks the MPEG audio frames of an MP3 from the end of its ID3v2 tag to the end of the file, or to an
// ID3v1 tag right after the last frame. Every frame must be a whole Layer III frame of the first frame's
// MPEG version and sample rate: a header that changes them is a chance sync word in garbage.
class Mp3FrameWalk
{
  public:
    // Over a whole file held in memory, which must outlive the walk.
    explicit Mp3FrameWalk(std::span<const std::uint8_t> file);
    // Over the file open on `fd`, read in blocks as the walk goes, never whole. Throws std::runtime_error
    // with the system's reason when the file cannot be read.
    explicit Mp3FrameWalk(int fd);

    // The next frame; nothing at the end of the audio or at a fault (see Fault).
    std::optional<Mp3Frame> Next();
    const std::optional<Mp3WalkFault>& Fault() const { return fault_; }
    // Where the audio starts, after an ID3v2 tag.
    std::size_t AudioStart() const { return audioStart_; }
    // Where the next frame would start; once the walk has ended, where the audio ends.
    std::size_t Position() const { return at_; }
    // The bytes of a frame this walk has given, valid until the walk goes on.
    std::span<const std::uint8_t> Bytes(const Mp3Frame& frame) { return Look(frame.at, frame.header.length); }

  private:
    void Start();
    // The `count` bytes at `at`, fewer where the file ends.
    std::span<const std::uint8_t> Look(std::size_t at, std::size_t count);
    std::optional<Mp3Frame> Stop(Mp3WalkFault::Kind kind, int layer = 3);

    std::span<const std::uint8_t> window_; // the whole file, or the block read last
    std::size_t windowAt_ = 0;
    int fd_ = -1;
    std::vector<std::uint8_t> block_;
    std::size_t size_ = 0;
    std::size_t audioStart_ = 0;
    std::size_t at_ = 0;
    std::optional<Mp3FrameHeader> first_;
    std::optional<Mp3WalkFault> fault_;
    bool ended_ = false;
};

} // namespace quenbrook
