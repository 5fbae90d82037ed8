#pragma once

#include <optional>
#include <string>

namespace quenbrook {

// A finished MP3's tag carries two TXXX frames that say where it came from. Only an MP3 whose whole song was
// rendered and encoded is tagged, and only a final, tagged file is ever published under its name, so the
// marks say "finished, from this source"; a cancelled MP3 or one cut off by a killed run has neither.
//
// The first holds its source's file name (the bytes of the name, as Latin-1): readable, but the same for
// x.mid in any folder.
inline constexpr const char* CompletionMarkName = "QUENBROOK_COMPLETE";
// The second holds the source's identity (SourceIdentity.h): its content's hash and its path from the MP3's
// folder, so that a resume takes an MP3 only for the very file, and the very content, it was made from.
inline constexpr const char* SourceMarkName = "QUENBROOK_SOURCE";

// What an MP3's tag says of its source.
struct SourceMarks
{
    std::optional<std::string> fileName; // CompletionMarkName
    std::optional<std::string> identity; // SourceMarkName
};

// The marks in the MP3's ID3v2 tag (or, for a file not named .mp3, in its Vorbis comments or its WAV's ID3
// chunk); empty when the file has no tag or no mark, or cannot be read.
SourceMarks ReadSourceMarks(const std::string& mp3Path);

} // namespace quenbrook
