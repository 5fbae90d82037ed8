#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quenbrook {

// 0 means "no stream", as every caller tests it that way.
using StreamHandle = std::uint32_t;

// How the encoder is to be started for one conversion. `commandLine` is the human-readable form that a
// shell-based encoder host would run; the real engine never hands it to a shell but starts the encoder
// from `options` and `destination` as separate arguments, so no character of the destination can change
// what runs.
struct EncoderInvocation
{
    std::string commandLine;
    std::vector<std::string> options;
    std::string destination;
    // The destination already created and open for writing, or -1. When given, the encoder writes into this
    // very file and never opens `destination` by name, which someone else could meanwhile have turned into a
    // link to another file; the caller keeps it open until the stream is freed.
    int destinationFd = -1;
};

// What a caller asks of one song beyond the engine's own settings.
struct SongRequest
{
    // This gain (dB) instead of one measured from the song itself: an album's, shared by its songs.
    std::optional<double> gainDb;
    // Encode beside the rendering where the song allows (a long song measured first starts encoding at half
    // its rendering), for a core that would otherwise idle; else encode once it is rendered, which spends
    // less in all. The file is the same either way.
    bool encodeBesideRendering = true;
};

// The operations one conversion needs from an audio engine. Decoding pulls rendered audio block by block;
// every decoded block is handed on to the encoder attached to the stream. The real implementation is
// AudioEngine; tests drive the conversion loop with scripted engines that reach states real files cannot.
class ConversionEngine
{
  public:
    virtual ~ConversionEngine() = default;

    // A decoding stream of the rendered audio of a MIDI file; 0 on failure (see LastError).
    virtual StreamHandle StreamCreateFile(const std::string& source, const SongRequest& request = {}) = 0;
    // Attaches an encoder to the stream; false when it could not be started.
    virtual bool EncodeStart(StreamHandle stream, const EncoderInvocation& encoder) = 0;
    // False once every byte of the stream's audio has been decoded.
    virtual bool ChannelIsActive(StreamHandle stream) = 0;
    // Decodes the next block of up to `length` bytes and passes it on to the encoder; returns the bytes
    // decoded.
    virtual std::int64_t ChannelGetData(StreamHandle stream, void* buffer, std::int64_t length) = 0;
    // False once the encoder attached to the stream has stopped (or none was ever started).
    virtual bool EncodeIsActive(StreamHandle stream) = 0;
    // In bytes of AudioFormat's audio (44.1 kHz, stereo, 16-bit) whatever rate the song is rendered at, so
    // that every caller turns them into time alike.
    virtual std::int64_t ChannelGetPosition(StreamHandle stream) = 0;
    virtual std::int64_t ChannelGetLength(StreamHandle stream) = 0;
    // Releases the stream; closes the encoder's input and waits for it to finish. Returns false when the
    // encoder failed (exited with an error or was killed), so a broken MP3 is never taken for a good one.
    // Never throws.
    virtual bool StreamFree(StreamHandle stream) noexcept = 0;

    // Why the last failing operation failed, for a person to read; empty when nothing failed.
    virtual std::string LastError() const = 0;
    // What a person should know about the current or last song although it converts (data the reader had to
    // skip, a tag that could not be written); emptied when the next stream is created.
    virtual std::vector<std::string> Warnings() const { return {}; }
};

} // namespace quenbrook
