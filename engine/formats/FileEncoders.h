#pragma once

#include "AudioDecodeSession.h"
#include "OutputEncoder.h"
#include "OutputFormat.h"

#include <memory>
#include <string>

namespace quenbrook {

// The encoder that writes one output file of `settings.format` (not MP3, whose encoder is the lame child
// process) into `fd` from its first byte: called once per file a song makes. `name` is for messages. A WAV
// carries `loop` in its smpl chunk, where game engines look for it (the other formats take it as tags).
// Throws std::runtime_error saying why when it cannot be set up.
std::unique_ptr<OutputEncoder> CreateFileEncoder(const OutputSettings& settings, int fd,
                                                 const std::string& name, int sampleRate, int channels,
                                                 const std::optional<LoopRegion>& loop = std::nullopt);

// A written Ogg Vorbis or Opus file decoded through its open descriptor (a duplicate of it, from the first
// byte), for its peaks. Throws std::runtime_error naming `name` when it cannot be decoded.
std::unique_ptr<AudioDecodeSession> DecodeWrittenFile(int fd, const std::string& name);

} // namespace quenbrook
