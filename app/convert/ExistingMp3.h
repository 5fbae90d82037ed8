#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quenbrook::cli {

// What the frames of an MP3 file say about it, read without decoding the audio.
struct Mp3Frames
{
    bool whole = false;      // every frame is whole, and lame's Xing/Info frame counts exactly these
    std::string problem;     // why not, for a person
    std::int64_t frames = 0; // audio frames of 44.1 kHz stereo, lame's start delay and end padding removed
};

// Walks the MPEG frames of `path` from the end of its ID3v2 tag to the end of the file. lame writes the
// count of frames and bytes into its first frame when it closes the file, so a file cut short afterwards
// (a copy broken off, a full disk) does not match it.
Mp3Frames ReadMp3Frames(const std::string& path);

// An MP3 a --skip-existing run may take as the result of converting a source.
struct FinishedMp3
{
    std::string path;
    std::int64_t frames = 0;
};

// The finished MP3 of `source` among `plainName` and its numbered forms (name(2).mp3, ...), looked at in
// that order up to the first one that does not exist. With tags, finished means whole and carrying the
// completion mark naming the source's file; without tags (`musicFrames` given), whole and at least as long
// as the song's music, as no mark can say more.
std::optional<FinishedMp3> FindFinishedMp3(const std::string& plainName, const std::string& source,
                                           bool tagged, std::int64_t musicFrames);

} // namespace quenbrook::cli
