#include "ConvertFile.h"

#include <array>

namespace quenbrook {
namespace {

// Releases the stream on every way out of a conversion, exceptions from the progress callback included.
class StreamRelease
{
  public:
    StreamRelease(ConversionEngine& engine, StreamHandle stream) : engine_(engine), stream_(stream) {}
    StreamRelease(const StreamRelease&) = delete;
    StreamRelease& operator=(const StreamRelease&) = delete;
    ~StreamRelease()
    {
        if (stream_ != 0)
            engine_.StreamFree(stream_);
    }
    // Frees now and tells whether the encoder finished cleanly.
    bool Free()
    {
        const StreamHandle stream = stream_;
        stream_ = 0;
        return engine_.StreamFree(stream);
    }

  private:
    ConversionEngine& engine_;
    StreamHandle stream_;
};

} // namespace

std::string EncoderCommandLine(const std::string& options, const std::string& destination)
{
    return std::string(EncoderProgramName) + " " + options + " - \"" + destination + "\"";
}

std::string EncoderCommandLine(const std::vector<std::string>& options, const std::string& destination)
{
    std::string joined;
    for (const std::string& option : options)
        joined += (joined.empty() ? "" : " ") + option;
    return EncoderCommandLine(joined, destination);
}

bool ConvertFile(ConversionEngine& engine, const std::string& source, const std::string& destination,
                 TProgressProc progressProc, const std::vector<std::string>& encoderOptions,
                 int destinationFd, const SongRequest& request)
{
    const StreamHandle stream = engine.StreamCreateFile(source, request);
    if (stream == 0)
        return false;
    StreamRelease release(engine, stream);

    // A cancel that came while the song was being read stops before the encoder starts: a song that has not
    // begun leaves no MP3, not even a fraction of a second of one.
    if (progressProc != nullptr) {
        bool stopNow = false;
        progressProc(0, engine.ChannelGetLength(stream), stopNow);
        if (stopNow)
            return false;
    }

    const EncoderInvocation encoder{EncoderCommandLine(encoderOptions, destination), encoderOptions,
                                    destination, destinationFd};
    if (!engine.EncodeStart(stream, encoder))
        return false;

    std::array<unsigned char, ConversionBlockSize> block;
    bool stop = false;
    while (!stop && engine.ChannelIsActive(stream)) {
        engine.ChannelGetData(stream, block.data(), ConversionBlockSize);
        if (!engine.EncodeIsActive(stream))
            return false;
        if (progressProc != nullptr) {
            const std::int64_t position = engine.ChannelGetPosition(stream);
            const std::int64_t length = engine.ChannelGetLength(stream);
            progressProc(position, length, stop);
        }
    }
    const bool decodedToEnd = !engine.ChannelIsActive(stream);
    const bool encoderFinished = release.Free();
    return decodedToEnd && encoderFinished;
}

} // namespace quenbrook
