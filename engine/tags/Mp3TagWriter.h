#pragma once

#include "ReplayGain.h"
#include "SongTags.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace quenbrook {

class TagWriteError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// Puts an ID3v2.3 tag (title, copyright, comment, lyrics; ReplayGain gains and peaks as TXXX frames) in
// front of a finished MP3 that has none. The tagged copy is written beside the MP3 and then takes its
// name, so the MP3 is either tagged or exactly as the encoder left it, never half-rewritten. Throws
// TagWriteError saying why when the tag cannot be written.
void WriteMp3Tag(const std::string& mp3Path, const SongTags& tags,
                 const std::optional<ReplayGain>& replayGain);

} // namespace quenbrook
