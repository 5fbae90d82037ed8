#pragma once

#include <optional>
#include <string>

namespace quenbrook {

// A finished MP3's tag carries a TXXX frame of this name whose value is its source's file name (the bytes
// of the name, as Latin-1). Only an MP3 whose whole song was rendered and encoded is tagged, and the tag is
// put in place in one rename, so the mark says "finished, from this source"; a cancelled MP3 or one cut off
// by a killed run has none.
inline constexpr const char* CompletionMarkName = "QUENBROOK_COMPLETE";

// The mark's value in the MP3's ID3v2 tag; nothing when the file has no tag or no mark, or cannot be read.
std::optional<std::string> ReadCompletionMark(const std::string& mp3Path);

} // namespace quenbrook
