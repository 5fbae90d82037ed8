#pragma once

#include "SongTags.h"

#include <string>
#include <vector>

namespace quenbrook {

// The lyrics as an LRC file: one "[mm:ss.xx]" line a sung line, timed at its first syllable.
std::string LrcText(const std::vector<TimedLyric>& lyrics);

// Writes LrcText beside the MP3, under its name with ".lrc": "song(2).mp3" has "song(2).lrc". The file
// appears whole or not at all. Where that name is taken by the same lyrics, they are kept as they are;
// by anything else, nothing is written: another file's name would pair the lyrics with the wrong song,
// and a file we did not write is never written over. Returns the path; throws TagWriteError saying why not.
std::string WriteLrcBeside(const std::string& mp3Path, const std::vector<TimedLyric>& lyrics);

} // namespace quenbrook
