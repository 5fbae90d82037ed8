/*
 * Decodes a file libsndfile can read into interleaved float blocks through a private descriptor.
 * The constructor duplicates and rewinds the caller's descriptor, opens it and records the
 * channels, the rate and the expected sample count. Each Decode call then reads the next frames
 * into a reused buffer and hands them to the callback, until a read returns no frames.
 */
#include "SndfileDecodeSession.h"

#include <sndfile.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace quenbrook {

SndfileDecodeSession::SndfileDecodeSession(int fd, std::string name) : name_(std::move(name))
{
    // The duplicate shares the file offset with the caller's descriptor, so the rewind below moves
    // both. sf_open_fd is given SF_TRUE, so the destructor's sf_close closes only the duplicate.
    fd_ = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (fd_ < 0 || lseek(fd_, 0, SEEK_SET) != 0) {
        const std::string why = std::strerror(errno);
        if (fd_ >= 0)
            close(fd_);
        throw std::runtime_error("cannot decode " + name_ + ": " + why);
    }
    SF_INFO info{};
    file_ = sf_open_fd(fd_, SFM_READ, &info, SF_TRUE);
    if (file_ == nullptr)
        throw std::runtime_error("cannot decode " + name_ + ": " + sf_strerror(nullptr));
    channels_ = info.channels;
    sampleRate_ = info.samplerate;
    expected_ = static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels);
    // Samples beyond full scale stay as they are, as a player without headroom would meet them.
    sf_command(file_, SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);
    sf_command(file_, SFC_SET_CLIPPING, nullptr, SF_FALSE);
}

SndfileDecodeSession::~SndfileDecodeSession()
{
    if (file_ != nullptr)
        sf_close(file_);
}

bool SndfileDecodeSession::Decode(std::size_t maxSamples, const DecodedBlock& take)
{
    // At least one frame is asked for, even when maxSamples is below the channel count. With 2
    // channels and maxSamples 4095, 2047 frames (4094 samples) are read.
    const std::size_t frames = std::max<std::size_t>(1, maxSamples / static_cast<std::size_t>(channels_));
    buffer_.resize(frames * static_cast<std::size_t>(channels_));
    const sf_count_t got = sf_readf_float(file_, buffer_.data(), static_cast<sf_count_t>(frames));
    if (got < 0 || sf_error(file_) != SF_ERR_NO_ERROR)
        throw std::runtime_error("cannot decode " + name_ + ": " + sf_strerror(file_));
    const std::size_t samples = static_cast<std::size_t>(got) * static_cast<std::size_t>(channels_);
    if (samples > 0)
        take(buffer_.data(), samples, channels_);
    decoded_ += samples;
    // Only a read that returns zero frames reports the end, so the call after the last data
    // delivers nothing and returns true.
    return got == 0;
}

} // namespace quenbrook
