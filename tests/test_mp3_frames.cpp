// The MP3 frame reader on what the real lame writes: frames walked from memory and from a descriptor alike,
// ID3 tags stepped over, and lame's Info tag read where lame put it, each field checked against what it
// must say about the file (its length, its frame count, the samples that went in, its CRCs).
#include "LameEncode.h"
#include "Mp3Frames.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

using quenbrook::Mp3Frame;
using quenbrook::Mp3FrameWalk;
using quenbrook::Mp3InfoTag;
using quenbrook::Mp3WalkFault;
using Bytes = std::vector<std::uint8_t>;
namespace LameField = quenbrook::LameField;

std::uint32_t BigEndian(const Bytes& bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | bytes[at + i];
    return value;
}

// All a walk gives, for comparing a walk over memory with one over a descriptor.
struct Walked
{
    std::vector<Mp3Frame> frames;
    std::optional<Mp3WalkFault> fault;
    std::size_t audioStart = 0;
    std::size_t end = 0;
    std::optional<Mp3InfoTag> info; // of the first frame
};

Walked WalkAll(Mp3FrameWalk& walk)
{
    Walked walked;
    while (const auto frame = walk.Next()) {
        if (walked.frames.empty())
            walked.info = quenbrook::FindInfoTag(walk.Bytes(*frame), frame->header);
        walked.frames.push_back(*frame);
    }
    walked.fault = walk.Fault();
    walked.audioStart = walk.AudioStart();
    walked.end = walk.Position();
    return walked;
}

Walked WalkFile(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0) << path;
    Mp3FrameWalk walk(fd);
    Walked walked = WalkAll(walk);
    close(fd);
    return walked;
}

Walked WalkBytes(const Bytes& bytes)
{
    Mp3FrameWalk walk(bytes);
    return WalkAll(walk);
}

// The two walks agree frame for frame.
void ExpectSameWalk(const Walked& a, const Walked& b)
{
    ASSERT_EQ(a.frames.size(), b.frames.size());
    for (std::size_t i = 0; i < a.frames.size(); ++i) {
        EXPECT_EQ(a.frames[i].at, b.frames[i].at) << "frame " << i;
        EXPECT_EQ(a.frames[i].header.length, b.frames[i].header.length) << "frame " << i;
    }
    EXPECT_EQ(a.fault.has_value(), b.fault.has_value());
    if (a.fault && b.fault) {
        EXPECT_EQ(a.fault->kind, b.fault->kind);
        EXPECT_EQ(a.fault->at, b.fault->at);
    }
    EXPECT_EQ(a.audioStart, b.audioStart);
    EXPECT_EQ(a.end, b.end);
    ASSERT_EQ(a.info.has_value(), b.info.has_value());
    if (a.info && b.info) {
        EXPECT_EQ(a.info->lameAt, b.info->lameAt);
        EXPECT_EQ(a.info->frames, b.info->frames);
    }
}

struct LameCase
{
    const char* label;
    std::vector<std::string> options;
    int version; // header bits: 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    int sampleRate;
    int channels;
    const char* xing; // "Xing" for VBR, "Info" for CBR
    bool id3v2;
    bool id3v1;
    bool crc = false;
};

void PrintTo(const LameCase& c, std::ostream* out)
{
    *out << c.label;
}

class LameOutput : public testing::TestWithParam<LameCase>
{
};

TEST_P(LameOutput, WalksEveryFrameAndReadsTheInfoTagWhereLamePutIt)
{
    const LameCase& c = GetParam();
    TempDir dir;
    const Bytes file = EncodeChords(dir, c.options);
    ASSERT_FALSE(file.empty());
    const Walked walked = WalkBytes(file);
    ExpectSameWalk(walked, WalkFile(dir / "lame.mp3"));

    // The walk steps over the tags and ends exactly at the end of the last frame.
    EXPECT_FALSE(walked.fault) << "at byte " << walked.fault->at;
    EXPECT_EQ(walked.audioStart > 0, c.id3v2);
    EXPECT_EQ(std::memcmp(file.data(), "ID3", 3) == 0, c.id3v2);
    EXPECT_EQ(walked.end, file.size() - (c.id3v1 ? quenbrook::Id3v1TagLength : 0));
    if (c.id3v1) {
        EXPECT_EQ(std::memcmp(&file[walked.end], "TAG", 3), 0);
    }
    ASSERT_GE(walked.frames.size(), 2u);
    for (const Mp3Frame& frame : walked.frames) {
        EXPECT_EQ(frame.header.version, c.version);
        EXPECT_EQ(frame.header.sampleRate, c.sampleRate);
        EXPECT_EQ(frame.header.channels, c.channels);
        EXPECT_EQ(frame.header.crc, c.crc);
    }

    // The Info tag stands where the side information of an unprotected frame would end, in every case.
    const Mp3Frame& first = walked.frames.front();
    ASSERT_TRUE(walked.info);
    const Mp3InfoTag& info = *walked.info;
    EXPECT_EQ(info.xingAt, 4 + first.header.sideInfoLength);
    EXPECT_EQ(std::memcmp(&file[first.at + info.xingAt], c.xing, 4), 0);
    EXPECT_EQ(info.flags, 0x0Fu); // lame writes every field
    const std::size_t audioFrames = walked.frames.size() - 1;
    EXPECT_EQ(info.frames, audioFrames);
    EXPECT_EQ(info.bytes, walked.end - walked.audioStart);

    // lame's extension: its version string, then fields at fixed places from it.
    ASSERT_TRUE(info.lameAt);
    EXPECT_EQ(*info.lameAt, info.xingAt + 120);
    const std::size_t lame = first.at + *info.lameAt;
    EXPECT_EQ(std::memcmp(&file[lame], "LAME", 4), 0);
    const int samplesIn = static_cast<int>(std::int64_t{ChordFrames} * c.sampleRate / ChordRate);
    EXPECT_EQ(static_cast<int>(audioFrames) * first.header.samples - info.encoderDelay - info.encoderPadding,
              samplesIn);
    EXPECT_EQ(BigEndian(file, lame + LameField::MusicLength, 4), walked.end - walked.audioStart);
    const std::size_t musicStart = first.at + first.header.length;
    EXPECT_EQ(BigEndian(file, lame + LameField::MusicCrc, 2),
              quenbrook::LameCrc(std::span(file).subspan(musicStart, walked.end - musicStart)));
    EXPECT_EQ(BigEndian(file, lame + LameField::TagCrc, 2),
              quenbrook::LameCrc(std::span(file).subspan(first.at, *info.lameAt + LameField::TagCrc)));
    EXPECT_EQ(BigEndian(file, lame + LameField::RadioGain, 2) >> 13, 1u); // name code: radio
    EXPECT_EQ(file[lame + LameField::Mp3Gain], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, LameOutput,
    testing::Values(
        LameCase{"Vbr", {"-V5"}, 3, 44100, 2, "Xing", false, false},
        // Over one block of a descriptor's walk.
        LameCase{"Cbr320", {"-b", "320"}, 3, 44100, 2, "Info", false, false},
        LameCase{"Mono", {"-V5", "-m", "m"}, 3, 44100, 1, "Xing", false, false},
        LameCase{"Id3v2", {"-V5", "--id3v2-only", "--tt", "Title"}, 3, 44100, 2, "Xing", true, false},
        LameCase{"Id3v1", {"-V5", "--id3v1-only", "--tt", "Title"}, 3, 44100, 2, "Xing", false, true},
        LameCase{"CbrId3v2AndId3v1",
                 {"-b", "128", "--add-id3v2", "--tt", "Title", "--ta", "Artist"},
                 3,
                 44100,
                 2,
                 "Info",
                 true,
                 true},
        LameCase{"Mpeg2", {"--resample", "22.05", "-V5"}, 2, 22050, 2, "Xing", false, false},
        LameCase{"Mpeg25Mono", {"--resample", "11.025", "-m", "m", "-V7"}, 0, 11025, 1, "Xing", false, false},
        LameCase{"ProtectedFrames", {"-V5", "-p"}, 3, 44100, 2, "Xing", false, false, true}),
    [](const testing::TestParamInfo<LameCase>& info) { return std::string(info.param.label); });

TEST(LameOutput, WithoutInfoFrameTheFirstFrameIsAudio)
{
    TempDir dir;
    const Walked walked = WalkBytes(EncodeChords(dir, {"-t", "-b", "96"}));
    EXPECT_FALSE(walked.fault);
    ASSERT_FALSE(walked.frames.empty());
    EXPECT_FALSE(walked.info);
}

// A file cut inside a frame, and one with bytes that are no frame after the first, stop the walk there;
// the frames before stand.
TEST(LameOutput, DamageStopsTheWalkWhereItIs)
{
    TempDir dir;
    const Bytes whole = EncodeChords(dir, {"-b", "128"});
    const Walked reference = WalkBytes(whole);
    ASSERT_GE(reference.frames.size(), 10u);
    const Mp3Frame& fifth = reference.frames[5];

    Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(fifth.at + fifth.header.length / 2));
    WriteBytes(dir / "cut.mp3", cut);
    const Walked walkedCut = WalkBytes(cut);
    ExpectSameWalk(walkedCut, WalkFile(dir / "cut.mp3"));
    ASSERT_TRUE(walkedCut.fault);
    EXPECT_EQ(walkedCut.fault->kind, Mp3WalkFault::Kind::CutShort);
    EXPECT_EQ(walkedCut.fault->at, fifth.at);
    EXPECT_EQ(walkedCut.frames.size(), 5u);

    Bytes garbled = whole;
    std::fill_n(garbled.begin() + static_cast<std::ptrdiff_t>(fifth.at), 4, 0x55);
    WriteBytes(dir / "garbled.mp3", garbled);
    const Walked walkedGarbled = WalkBytes(garbled);
    ExpectSameWalk(walkedGarbled, WalkFile(dir / "garbled.mp3"));
    ASSERT_TRUE(walkedGarbled.fault);
    EXPECT_EQ(walkedGarbled.fault->kind, Mp3WalkFault::Kind::NotAFrame);
    EXPECT_EQ(walkedGarbled.fault->at, fifth.at);
}

// lame always writes all four Xing fields, so its extension is 120 bytes after "Xing" however it is
// found. A Xing header without the seek table (which lame cannot be made to write; made here from its
// output) shows the reader takes the fields the flags announce, as lame's own reader and the decoders do.
TEST(LameOutput, LameExtensionFollowsTheXingFieldsTheFlagsAnnounce)
{
    TempDir dir;
    Bytes file = EncodeChords(dir, {"-V5"});
    Mp3FrameWalk walk(file);
    const auto first = walk.Next();
    ASSERT_TRUE(first);
    const auto info = quenbrook::FindInfoTag(walk.Bytes(*first), first->header);
    ASSERT_TRUE(info && info->lameAt);

    const std::size_t xing = first->at + info->xingAt, toc = xing + 16,
                      end = first->at + first->header.length;
    file[xing + 7] &= ~0x04; // no seek table
    file.erase(file.begin() + static_cast<std::ptrdiff_t>(toc),
               file.begin() + static_cast<std::ptrdiff_t>(toc + 100));
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(end - 100), 100, 0);
    const std::size_t lame = first->at + *info->lameAt - 100;
    const std::uint16_t crc =
        quenbrook::LameCrc(std::span(file).subspan(first->at, lame + LameField::TagCrc - first->at));
    file[lame + LameField::TagCrc] = static_cast<std::uint8_t>(crc >> 8);
    file[lame + LameField::TagCrc + 1] = static_cast<std::uint8_t>(crc);

    Mp3FrameWalk edited(file);
    const auto editedFirst = edited.Next();
    ASSERT_TRUE(editedFirst);
    const auto editedInfo = quenbrook::FindInfoTag(edited.Bytes(*editedFirst), editedFirst->header);
    ASSERT_TRUE(editedInfo);
    EXPECT_EQ(editedInfo->lameAt, *info->lameAt - 100);
    EXPECT_EQ(editedInfo->frames, info->frames);
    EXPECT_EQ(editedInfo->encoderDelay, info->encoderDelay);
    EXPECT_EQ(editedInfo->encoderPadding, info->encoderPadding);
}

} // namespace
