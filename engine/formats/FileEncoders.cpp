/*
 * Picks the in-process encoder class for an output format and opens written files for decoding.
 * MP3 is refused here, since its encoder runs as a separate process.
 */
#include "FileEncoders.h"

#include "OpusFileEncoder.h"
#include "SndfileDecodeSession.h"
#include "SndfileEncoder.h"
#include "VorbisEncoder.h"

#include <stdexcept>

namespace quenbrook {

std::unique_ptr<OutputEncoder> CreateFileEncoder(const OutputSettings& settings, int fd,
                                                 const std::string& name, int sampleRate, int channels,
                                                 const std::optional<LoopRegion>& loop)
{
    switch (settings.format) {
    // FLAC and WAV share the libsndfile encoder, and only it receives the loop region.
    case OutputFormat::Flac:
    case OutputFormat::Wav:
        return std::make_unique<SndfileEncoder>(fd, name, settings, sampleRate, channels, loop);
    case OutputFormat::Ogg:
        return std::make_unique<VorbisEncoder>(fd, name, settings.vorbisQuality, sampleRate, channels);
    case OutputFormat::Opus:
        return std::make_unique<OpusFileEncoder>(fd, name, settings.opusBitrateKbps, sampleRate, channels);
    // MP3 leaves the switch and ends in the logic_error, since reaching here with it is a caller
    // error.
    case OutputFormat::Mp3:
        break;
    }
    throw std::logic_error("MP3s are written by the lame process, not in this one");
}

std::unique_ptr<AudioDecodeSession> DecodeWrittenFile(int fd, const std::string& name)
{
    // Every format is decoded through the same libsndfile session.
    return std::make_unique<SndfileDecodeSession>(fd, name);
}

} // namespace quenbrook
