#include "Mp3Decoder.h"

#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace quenbrook {
namespace {

struct HandleDelete
{
    void operator()(mpg123_handle* handle) const
    {
        mpg123_close(handle);
        mpg123_delete(handle);
    }
};

} // namespace

void DecodeMp3(const std::string& path,
               const std::function<void(const float* samples, std::size_t count, int channels)>& take)
{
    int error = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleDelete> handle(mpg123_new(nullptr, &error));
    if (!handle)
        throw std::runtime_error(std::string("cannot start the MP3 decoder: ") +
                                 mpg123_plain_strerror(error));
    // Floats keep what lies beyond full scale, which 16-bit output would clip away.
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_FLOAT, 0.0);
    if (mpg123_open(handle.get(), path.c_str()) != MPG123_OK)
        throw std::runtime_error("cannot decode " + path + ": " + mpg123_strerror(handle.get()));
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(handle.get(), &rate, &channels, &encoding) != MPG123_OK ||
        encoding != MPG123_ENC_FLOAT_32)
        throw std::runtime_error("cannot decode " + path + ": " + mpg123_strerror(handle.get()));
    std::vector<float> buffer(1 << 14);
    for (;;) {
        size_t bytes = 0;
        const int status = mpg123_read(handle.get(), buffer.data(), buffer.size() * sizeof(float), &bytes);
        if (bytes > 0)
            take(buffer.data(), bytes / sizeof(float), channels);
        if (status == MPG123_DONE)
            break;
        if (status != MPG123_OK && status != MPG123_NEW_FORMAT)
            throw std::runtime_error("cannot decode " + path + ": " + mpg123_strerror(handle.get()));
    }
}

} // namespace quenbrook
