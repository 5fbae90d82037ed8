#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quenbrook {

// Stereo float frames written once and read back in order, again from the start when asked: in memory up to a
// bound, beyond it in a temporary file that has no name from the moment it is created, so nothing is left
// behind whichever way the program ends (a crash and SIGKILL included). Memory stays under the bound plus one
// buffer whatever the song's length, and the file under MostBytes. Throws std::runtime_error with the
// reason when the file cannot be created or written, or would grow past MostBytes.
class AudioSpool
{
  public:
    static constexpr std::size_t DefaultMemoryBytes = 8u << 20;
    static constexpr std::int64_t BytesPerFrame = 2 * sizeof(float);
    // The most one song may put into the temporary folder: 2 GiB, 1 h 41 min at 44.1 kHz. The temporary
    // folder is often memory (tmpfs), and several songs spool at once; a longer song is refused before it
    // starts, with the reason (see docs/decisions.md), and Write refuses to go past it in any case.
    static constexpr std::int64_t MostBytes = 2LL << 30;

    explicit AudioSpool(std::size_t memoryBytes = DefaultMemoryBytes);
    ~AudioSpool();
    AudioSpool(const AudioSpool&) = delete;
    AudioSpool& operator=(const AudioSpool&) = delete;

    void Write(const float* interleaved, std::int64_t frames);
    // Reads the next frames from the start; returns how many there were (fewer at the end).
    std::int64_t Read(float* interleaved, std::int64_t frames);
    // The next Read starts again from the first frame.
    void Rewind();
    std::int64_t Frames() const { return written_; }
    bool OnDisk() const { return fd_ >= 0; }

  private:
    void Spill();
    void Flush();

    std::size_t memoryFloats_;
    std::vector<float> memory_; // everything while it fits; once on disk, the write buffer
    int fd_ = -1;
    std::int64_t written_ = 0; // frames
    std::int64_t read_ = 0;    // frames
    std::int64_t onDisk_ = 0;  // frames
    std::vector<float> readBuffer_;
    std::size_t readBufferAt_ = 0;
};

} // namespace quenbrook
