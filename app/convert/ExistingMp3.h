#pragma once

#include "OutputFormat.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quenbrook::cli {

// What the frames of an MP3 file say about it, read without decoding the audio.
struct Mp3Frames
{
    bool whole = false;  // every frame is whole, and lame's Xing/Info frame counts exactly these
    std::string problem; // why not, for a person
    // Audio frames counted at 44.1 kHz whatever the file's rate, lame's start delay and end padding removed.
    std::int64_t frames = 0;
};

// Walks the MPEG frames of `path` from the end of its ID3v2 tag to the end of the file. lame writes the
// count of frames and bytes into its first frame when it closes the file, so a file cut short afterwards
// (a copy broken off, a full disk) does not match it.
Mp3Frames ReadMp3Frames(const std::string& path);
// The same for a file of another format: whole when it decodes from its header, its length counted in
// frames of the stream's rate (Opus is counted back from its 48 kHz). A file of ours is only ever published
// whole, so this asks no more than that its container is sound.
Mp3Frames ReadWrittenFrames(const std::string& path);

// What a --skip-existing run asks of an MP3 before it takes it as the result of converting a source.
struct FinishedMp3Query
{
    std::string plainName;                   // the name the source's MP3 takes before a number is added
    OutputFormat format = OutputFormat::Mp3; // what the files looked at are
    std::string source;
    bool tagged = true;
    // Without tags: the shortest and longest the song's MP3 can be (in frames), and the names earlier sources
    // of this run took as theirs.
    std::int64_t shortestFrames = 0;
    std::int64_t longestFrames = 0;
    const std::set<std::string>* taken = nullptr;
};

struct FinishedMp3
{
    std::string path;
    std::int64_t frames = 0;
};

// What a search found: the MP3, if one is the source's, and why MP3s met on the way were not.
struct FinishedMp3Search
{
    std::optional<FinishedMp3> found;
    std::vector<std::string> passedOver; // for a person: "x.mp3 was made from other content of this file"
};

// The finished MP3 of a source among `plainName` and its numbered forms (name(2).mp3, ...), looked at in
// that order up to the first one that does not exist. With tags, finished means whole and carrying the
// source mark of this very file with its present content (CompletionMark.h). Without tags no mark can say
// whose an MP3 is: a whole MP3 of a length the song can have counts, unless an earlier source of the run
// took that name; sources of the same name in one run are told apart only by their order.
FinishedMp3Search FindFinishedMp3(const FinishedMp3Query& query);

} // namespace quenbrook::cli
