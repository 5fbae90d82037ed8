/*
 * Encodes 16-bit PCM to Ogg Opus with libopusenc, writing into a descriptor the caller owns. The
 * library sends each finished page to WritePage, which writes it to the descriptor and keeps any
 * write error for Write and Close to throw. Drop frees the library objects and may be called more
 * than once.
 */
#include "OpusFileEncoder.h"

#include "FdWriter.h"

#include <opus/opusenc.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

namespace quenbrook {

OpusFileEncoder::OpusFileEncoder(int fd, const std::string& name, int bitrateKbps, int sampleRate,
                                 int channels)
    : InProcessEncoder(name, channels), fd_(fd)
{
    // Rewinds the descriptor, so the file begins at byte 0 whatever was written before.
    if (lseek(fd_, 0, SEEK_SET) != 0)
        throw std::runtime_error("cannot write " + name + ": " + std::strerror(errno));
    comments_ = ope_comments_create();
    if (comments_ == nullptr)
        throw std::runtime_error("cannot encode " + name + " as Opus: out of memory");
    // The encoder's pages go to WritePage with this object as its context; CloseFile leaves the
    // descriptor open.
    const OpusEncCallbacks callbacks{&OpusFileEncoder::WritePage, &OpusFileEncoder::CloseFile};
    int error = OPE_OK;
    encoder_ = ope_encoder_create_callbacks(&callbacks, this, comments_, sampleRate, channels, 0, &error);
    // Drop frees the comments already created, since the destructor does not run when the
    // constructor throws.
    if (encoder_ == nullptr || error != OPE_OK) {
        Drop();
        throw std::runtime_error("cannot encode " + name + " as Opus: " + ope_strerror(error));
    }
    if (ope_encoder_ctl(encoder_, OPE_SET_SERIALNO(SerialNumber)) != OPE_OK ||
        ope_encoder_ctl(encoder_, OPUS_SET_BITRATE(bitrateKbps * 1000)) != OPE_OK) {
        Drop();
        throw std::runtime_error("cannot encode " + name + " as Opus at " + std::to_string(bitrateKbps) +
                                 " kbit/s");
    }
}

OpusFileEncoder::~OpusFileEncoder()
{
    Drop();
}

int OpusFileEncoder::WritePage(void* self, const unsigned char* data, int length)
{
    auto* encoder = static_cast<OpusFileEncoder*>(self);
    try {
        WriteAllTo(encoder->fd_, data, static_cast<std::size_t>(length), encoder->Name());
        return 0;
    } catch (const std::exception& error) {
        encoder->writeError_ = error.what();
        return 1;
    }
}

// The descriptor is the caller's, and stays open.
int OpusFileEncoder::CloseFile(void*)
{
    return 0;
}

void OpusFileEncoder::Write(const std::int16_t* samples, std::int64_t frames)
{
    const int result = ope_encoder_write(encoder_, samples, static_cast<int>(frames));
    if (!writeError_.empty())
        throw std::runtime_error(writeError_);
    if (result != OPE_OK)
        throw std::runtime_error("cannot encode " + Name() + " as Opus: " + ope_strerror(result));
}

void OpusFileEncoder::Close()
{
    // Drain sends the last pages through WritePage. Drop follows it before any throw, so the
    // library objects are freed either way.
    const int result = ope_encoder_drain(encoder_);
    Drop();
    if (!writeError_.empty())
        throw std::runtime_error(writeError_);
    if (result != OPE_OK)
        throw std::runtime_error("cannot finish " + Name() + ": " + ope_strerror(result));
}

void OpusFileEncoder::Drop() noexcept
{
    if (encoder_ != nullptr)
        ope_encoder_destroy(encoder_);
    if (comments_ != nullptr)
        ope_comments_destroy(comments_);
    // The pointers are nulled, so the Drop called by the destructor after Close or after a failed
    // constructor does nothing.
    encoder_ = nullptr;
    comments_ = nullptr;
}

} // namespace quenbrook
