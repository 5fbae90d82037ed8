#pragma once

#include "ReplayGain.h"
#include "SongTags.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <sys/types.h>

namespace quenbrook {

class TagWriteError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// Which file a name is expected to lead to.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
};

// Puts an ID3v2.3 tag (title, copyright, comment, lyrics; ReplayGain gains and peaks as TXXX frames) in
// front of a finished MP3 that has none. The tagged copy is written beside the MP3 and then takes its
// name, so the MP3 is either tagged or exactly as the encoder left it, never half-rewritten. A link in
// the MP3's place is never followed, and with `expected` given, a name that no longer leads to that very
// file is left alone. Throws TagWriteError saying why when the tag cannot be written.
void WriteMp3Tag(const std::string& mp3Path, const SongTags& tags,
                 const std::optional<ReplayGain>& replayGain,
                 const std::optional<FileIdentity>& expected = std::nullopt);

// The same tag written into the MP3 open as `fd` (read and written from its first byte), for a file nobody
// else sees yet: the tag goes in front and the frames move behind it. `name` is for messages only.
void WriteMp3TagInPlace(int fd, const std::string& name, const SongTags& tags,
                        const std::optional<ReplayGain>& replayGain);

// Removes the hidden files being written right now (tag copies ".quenbrook-tag-XXXXXX" and songs'
// work files), for a program that ends at once. Safe in a signal handler.
void RemoveUnfinishedTagCopies() noexcept;

} // namespace quenbrook
