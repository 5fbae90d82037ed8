#pragma once

#include "SongTags.h"

#include <string>
#include <vector>

namespace quenbrook {

// The lyrics as an LRC file: one "[mm:ss.xx]" line a sung line, timed at its first syllable.
std::string LrcText(const std::vector<TimedLyric>& lyrics);

// Writes LrcText beside the MP3, under its name with ".lrc" ("song.mp3" -> "song.lrc"). The name is claimed
// as the MP3's is: created new, moving on to "song(2).lrc" and on where a name is taken, so nothing is ever
// overwritten. Returns the path written; throws TagWriteError saying why not.
std::string WriteLrcBeside(const std::string& mp3Path, const std::vector<TimedLyric>& lyrics);

} // namespace quenbrook
