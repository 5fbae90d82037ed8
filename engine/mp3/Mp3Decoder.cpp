#include "Mp3Decoder.h"

#include <mpg123.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quenbrook {
namespace {

[[noreturn]] void Fail(const std::string& name, const std::string& why)
{
    throw std::runtime_error("cannot decode " + name + ": " + why);
}

} // namespace

Mp3DecodeSession::Mp3DecodeSession(int fd, std::string name) : name_(std::move(name))
{
    // A descriptor of our own whose offset we may move: the caller's stays where it is in meaning, and
    // mpg123 never closes what it did not open.
    fd_ = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (fd_ < 0)
        Fail(name_, std::strerror(errno));
    struct stat info
    {
    };
    std::string problem;
    if (fstat(fd_, &info) != 0 || lseek(fd_, 0, SEEK_SET) != 0)
        problem = std::strerror(errno);
    else if (!S_ISREG(info.st_mode))
        problem = "it is not a regular file";
    if (!problem.empty()) {
        close(fd_);
        Fail(name_, problem);
    }
    int error = MPG123_OK;
    handle_ = mpg123_new(nullptr, &error);
    if (handle_ == nullptr) {
        close(fd_);
        throw std::runtime_error(std::string("cannot start the MP3 decoder: ") +
                                 mpg123_plain_strerror(error));
    }
    mpg123_param(handle_, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_FLOAT, 0.0);
    long rate = 0;
    int encoding = 0;
    if (mpg123_open_fd(handle_, fd_) != MPG123_OK ||
        mpg123_getformat(handle_, &rate, &channels_, &encoding) != MPG123_OK ||
        encoding != MPG123_ENC_FLOAT_32) {
        const std::string why = mpg123_strerror(handle_);
        mpg123_delete(handle_);
        close(fd_);
        Fail(name_, why);
    }
    // lame's Info tag tells the length; without it the decoder would have to read the whole file first.
    const off_t frames = mpg123_length(handle_);
    if (frames > 0)
        expected_ = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels_);
}

Mp3DecodeSession::~Mp3DecodeSession()
{
    mpg123_close(handle_);
    mpg123_delete(handle_);
    close(fd_);
}

bool Mp3DecodeSession::Decode(std::size_t maxSamples, const DecodedBlock& take)
{
    std::vector<float> buffer(1 << 14);
    std::size_t decoded = 0;
    while (!done_ && decoded < maxSamples) {
        size_t bytes = 0;
        const int status = mpg123_read(handle_, buffer.data(), buffer.size() * sizeof(float), &bytes);
        if (bytes > 0) {
            const std::size_t count = bytes / sizeof(float);
            take(buffer.data(), count, channels_);
            decoded += count;
            decoded_ += count;
        }
        if (status == MPG123_DONE)
            done_ = true;
        else if (status != MPG123_OK && status != MPG123_NEW_FORMAT)
            Fail(name_, mpg123_strerror(handle_));
    }
    return done_;
}

void DecodeMp3(const std::string& path, const DecodedBlock& take)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        Fail(path, std::strerror(errno));
    try {
        Mp3DecodeSession session(fd, path);
        while (!session.Decode(1 << 20, take)) {
        }
    } catch (...) {
        close(fd);
        throw;
    }
    close(fd);
}

} // namespace quenbrook
