/*
 * Holds a song's stereo float frames for a second pass. Write appends them to one vector until the
 * bound would be passed. Spill then moves them into an unnamed temporary file, and the vector
 * becomes a write buffer that is flushed at the end of the file's data by offset. Read copies
 * straight from memory while nothing has spilled. Once on disk, it first flushes any buffered
 * frames, then reads through its own buffer with pread at the read position. Rewind resets only
 * the read side.
 */
#include "AudioSpool.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace quenbrook {
namespace {

// 65536 floats is 32768 stereo frames per read, and also the size at which the write buffer is
// flushed.
constexpr std::size_t BufferFloats = 1u << 16; // 256 KiB

std::string TemporaryFolder()
{
    const char* folder = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp.
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

void WriteAll(int fd, const char* data, std::size_t size, std::int64_t offset)
{
    while (size > 0) {
        const ssize_t written = pwrite(fd, data, size, offset);
        // A write interrupted by a signal is retried. A write of zero bytes counts as a failure,
        // so the loop cannot spin.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            Fail("cannot write the song's audio to a temporary file in " + TemporaryFolder());
        data += written;
        offset += written;
        size -= static_cast<std::size_t>(written);
    }
}

} // namespace

// The whole bound is reserved at once: pages never written cost no memory, and the vector never grows by
// copying, which would hold the old and the new buffer at the same time.
AudioSpool::AudioSpool(std::size_t memoryBytes) : memoryFloats_(std::max<std::size_t>(memoryBytes / 4, 2))
{
    // memoryFloats_ is at least 2, one frame, so even a bound under 8 bytes holds a frame.
    memory_.reserve(memoryFloats_);
}

AudioSpool::~AudioSpool()
{
    if (fd_ >= 0)
        close(fd_);
}

void AudioSpool::Write(const float* interleaved, std::int64_t frames)
{
    // The check comes before anything is stored, so a refused Write leaves the spool unchanged. At
    // 8 bytes a frame, 2 GiB allows 268435456 frames.
    if ((written_ + frames) * BytesPerFrame > MostBytes)
        throw std::runtime_error("the song's audio would take more than " + std::to_string(MostBytes >> 20) +
                                 " MiB of temporary space");
    const std::size_t floats = static_cast<std::size_t>(2 * frames);
    // The spill happens before the insert that would pass the bound, so memory_ stays within
    // memoryFloats_ while nothing is on disk. After a spill, this call's frames go into the
    // emptied write buffer.
    if (fd_ < 0 && memory_.size() + floats > memoryFloats_)
        Spill();
    memory_.insert(memory_.end(), interleaved, interleaved + floats);
    written_ += frames;
    // The buffer is flushed only once it reaches 65536 floats, so Write puts data on disk in
    // blocks of at least that size.
    if (fd_ >= 0 && memory_.size() >= BufferFloats)
        Flush();
}

// The file is unnamed from the start (O_TMPFILE), or unlinked at once where the file system lacks it.
void AudioSpool::Spill()
{
    const std::string folder = TemporaryFolder();
    // O_TMPFILE takes the folder rather than a file name and creates a file with no directory
    // entry.
    fd_ = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        std::string path = folder + "/quenbrook-audio-XXXXXX";
        fd_ = mkostemp(path.data(), O_CLOEXEC);
        if (fd_ < 0)
            Fail("cannot create a temporary file for the song's audio in " + folder);
        // Unlinking at once leaves the descriptor as the only reference, so the file disappears
        // when the descriptor is closed.
        unlink(path.c_str());
    }
    Flush();
    // This releases the reservation made for the whole bound, then reserves one flush block plus
    // room for 4096 more frames.
    memory_.shrink_to_fit();
    memory_.reserve(BufferFloats + 2 * 4096);
}

void AudioSpool::Flush()
{
    WriteAll(fd_, reinterpret_cast<const char*>(memory_.data()), memory_.size() * sizeof(float),
             onDisk_ * 2 * static_cast<std::int64_t>(sizeof(float)));
    onDisk_ += static_cast<std::int64_t>(memory_.size() / 2);
    memory_.clear();
}

std::int64_t AudioSpool::Read(float* interleaved, std::int64_t frames)
{
    frames = std::min(frames, written_ - read_);
    if (fd_ < 0) {
        // Without a spill, every frame is still in memory_, indexed from the first frame.
        std::copy_n(memory_.begin() + 2 * read_, 2 * frames, interleaved);
        read_ += frames;
        return frames;
    }
    // Frames still in the write buffer go to disk first, so the pread below sees every frame
    // written.
    if (!memory_.empty())
        Flush();
    for (std::int64_t done = 0; done < frames;) {
        if (readBufferAt_ == readBuffer_.size()) {
            // At most 32768 frames are fetched, fewer near the end, so no read goes past the last
            // frame written.
            const std::int64_t want = std::min<std::int64_t>(BufferFloats / 2, written_ - read_);
            readBuffer_.resize(static_cast<std::size_t>(2 * want));
            std::size_t got = 0;
            const std::int64_t offset = read_ * 2 * static_cast<std::int64_t>(sizeof(float));
            char* into = reinterpret_cast<char*>(readBuffer_.data());
            while (got < readBuffer_.size() * sizeof(float)) {
                const ssize_t n = pread(fd_, into + got, readBuffer_.size() * sizeof(float) - got,
                                        offset + static_cast<std::int64_t>(got));
                if (n < 0 && errno == EINTR)
                    continue;
                // A read of zero bytes means the file holds fewer frames than written_ counts, and
                // it is treated as a failure.
                if (n <= 0)
                    Fail("cannot read the song's audio back from its temporary file");
                got += static_cast<std::size_t>(n);
            }
            readBufferAt_ = 0;
        }
        const std::int64_t take = std::min<std::int64_t>(
            frames - done, static_cast<std::int64_t>(readBuffer_.size() - readBufferAt_) / 2);
        std::copy_n(readBuffer_.begin() + static_cast<std::ptrdiff_t>(readBufferAt_), 2 * take,
                    interleaved + 2 * done);
        readBufferAt_ += static_cast<std::size_t>(2 * take);
        read_ += take;
        done += take;
    }
    return frames;
}

void AudioSpool::Rewind()
{
    read_ = 0;
    // Clearing the read buffer makes the next Read fetch from offset zero instead of serving the
    // frames it held.
    readBuffer_.clear();
    readBufferAt_ = 0;
}

} // namespace quenbrook
