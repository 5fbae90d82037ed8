#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quenbrook {

// The stretch of a file a game engine repeats, in frames.
struct LoopRegion
{
    std::int64_t start = 0;
    std::int64_t length = 0;
};

// The kind of file a song becomes.
enum class OutputFormat { Mp3, Ogg, Opus, Flac, Wav };

// How samples are stored in a lossless file. The audio delivered is 16-bit PCM; the wider forms hold it
// exactly, for tools that want them.
enum class SampleStorage { Int16, Int24, Float32 };

// The format and what can be chosen within it. The MP3's own choices are lame's options, kept apart
// (EncoderInvocation::options), as they always were.
struct OutputSettings
{
    OutputFormat format = OutputFormat::Mp3;
    double vorbisQuality = 5; // -1 (smallest) to 10 (best), as oggenc's -q
    // 24 to 510, variable bit rate around it. Below 24 Opus narrows its band so far that the decoded file
    // falls more than 1 LU short of the loudness target.
    int opusBitrateKbps = 128;
    int flacCompression = 5;                          // 0 (fastest) to 8 (smallest), as flac's -0 ... -8
    SampleStorage flacSamples = SampleStorage::Int16; // Int16 or Int24
    SampleStorage wavSamples = SampleStorage::Int16;  // any

    // Lossless files carry the delivered samples exactly: their level is set before they are written and
    // never needs checking after.
    bool Lossless() const { return format == OutputFormat::Flac || format == OutputFormat::Wav; }
};

// ".mp3", ".ogg", ".opus", ".flac", ".wav".
const char* FormatExtension(OutputFormat format);
// "MP3", "Ogg Vorbis", "Opus", "FLAC", "WAV": for a person.
const char* FormatDisplayName(OutputFormat format);
// "mp3", "ogg", "opus", "flac", "wav" as a command line names them; none for anything else.
std::optional<OutputFormat> ParseOutputFormat(const std::string& name);
const char* FormatOptionName(OutputFormat format);

} // namespace quenbrook
