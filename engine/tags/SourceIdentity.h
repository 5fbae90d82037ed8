#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace quenbrook {

// Which source an MP3 was made from, as its tag carries it (see CompletionMark.h): the SHA-256 of the
// source's bytes and the source's path relative to the MP3's folder, "<64 hex digits> <path>". The path is
// taken between the folders' real paths, so it is the same however the run spelt them (./, links, another
// working folder) and stays true when the sources and the MP3s move together.

// The hexadecimal SHA-256 of a source's bytes.
std::string ContentHash(std::span<const std::uint8_t> bytes);
// The same of the file, read as a conversion reads it (ReadMidiBytes). Throws std::runtime_error naming the
// file when it cannot be read.
std::string SourceContentHash(const std::string& source);

// `source` as seen from the folder of `mp3Path` ("../songs/x.mid", or "x.mid" beside it).
std::string SourcePathFrom(const std::string& source, const std::string& mp3Path);

inline std::string SourceMarkValue(const std::string& contentHash, const std::string& relativePath)
{
    return contentHash + " " + relativePath;
}

} // namespace quenbrook
