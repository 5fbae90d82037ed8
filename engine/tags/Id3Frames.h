#pragma once

#include "ReplayGain.h"
#include "SongTags.h"

#include <optional>

namespace TagLib::ID3v2 {
class Tag;
}

namespace quenbrook {

// The song's ID3v2 frames: title, artist, album, copyright, genre, comment, lyrics (plain and timed),
// ReplayGain as TXXX frames, and the marks of the source it was finished from. For an MP3's tag and a
// WAV's "id3 " chunk alike.
void AddSongFrames(TagLib::ID3v2::Tag& tag, const SongTags& tags,
                   const std::optional<ReplayGain>& replayGain);

} // namespace quenbrook
