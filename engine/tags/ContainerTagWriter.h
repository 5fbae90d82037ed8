#pragma once

#include "Mp3TagWriter.h"
#include "OutputFormat.h"
#include "ReplayGain.h"
#include "SongTags.h"

#include <optional>
#include <string>

namespace quenbrook {

// Writes the song's tags, in its container's own form, into a finished Ogg Vorbis, Opus, FLAC or WAV file
// open as `fd`, for a file nobody else sees yet (its name is never opened; `name` is for messages):
// - Ogg Vorbis, FLAC: Vorbis comments TITLE, ARTIST, ALBUM, COPYRIGHT, GENRE, COMMENT, LYRICS,
//   REPLAYGAIN_TRACK_GAIN/PEAK (and ALBUM);
// - Opus: the same comments, but the gains as R128_TRACK_GAIN (and ALBUM): a whole number of 1/256 dB to
//   reach -23 LUFS, and no REPLAYGAIN_* fields, as RFC 7845 asks;
// - WAV: a RIFF INFO list (INAM, IART, IPRD, ICOP, IGNR, ICMT) for simple readers and an "id3 " chunk with
//   the MP3's frames (lyrics, ReplayGain) for the rest.
// Every form carries the source marks (CompletionMark.h), and a game loop's LOOPSTART and LOOPLENGTH.
// Throws TagWriteError saying why.
void WriteContainerTagsInPlace(int fd, const std::string& name, OutputFormat format, const SongTags& tags,
                               const std::optional<ReplayGain>& replayGain);

// RFC 7845's R128 gain for a ReplayGain gain (reference -18 LUFS): to -23 LUFS, in 1/256 dB.
int R128GainQ78(double replayGainDb);

} // namespace quenbrook
