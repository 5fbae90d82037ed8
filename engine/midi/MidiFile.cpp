#include "MidiFile.h"

#include "MidiContainer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quenbrook {

namespace {

// Real songs are far smaller; the cap bounds the event list (up to 24 bytes an event for 2 bytes of file).
constexpr std::size_t LargestFileBytes = 16 * 1024 * 1024;

// Closes a descriptor on every way out.
class FileDescriptor
{
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

MidiFileError SystemError(const char* what, int error)
{
    return MidiFileError(std::string(what) + " (" + std::strerror(error) + ")");
}

void RequireReadableRegularFile(const struct stat& info)
{
    if (S_ISDIR(info.st_mode))
        throw MidiFileError("this is a folder, not a MIDI file");
    if (!S_ISREG(info.st_mode))
        throw MidiFileError("this is not a regular file (a pipe, socket or device), not a MIDI file");
    if (info.st_size > static_cast<off_t>(LargestFileBytes))
        throw MidiFileError("the file is too large for a MIDI file");
}

// The whole file, never more than LargestFileBytes: the file's real size bounds everything after.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path)
{
    struct stat info
    {
    };
    // A FIFO or device is refused before it is opened for reading, which could block.
    if (::stat(path.c_str(), &info) != 0)
        throw SystemError("the file cannot be read", errno);
    RequireReadableRegularFile(info);
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        throw SystemError("the file cannot be read", errno);
    if (::fstat(file.get(), &info) != 0)
        throw SystemError("the file cannot be read", errno);
    RequireReadableRegularFile(info); // it may have been replaced in between

    std::vector<std::uint8_t> data(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t size = 0;
    for (;;) {
        if (size == data.size()) {
            if (size > LargestFileBytes)
                throw MidiFileError("the file is too large for a MIDI file");
            data.resize(std::min(size * 2 + 4096, LargestFileBytes + 1));
        }
        const ssize_t got = ::read(file.get(), data.data() + size, data.size() - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw SystemError("the file cannot be read", errno);
        if (got == 0)
            break;
        size += static_cast<std::size_t>(got);
    }
    if (size > LargestFileBytes)
        throw MidiFileError("the file is too large for a MIDI file");
    data.resize(size);
    return data;
}

} // namespace

MidiSong ParseMidi(std::span<const std::uint8_t> bytes, int sampleRate)
{
    if (sampleRate <= 0)
        throw MidiFileError("the sample rate must be positive");
    if (bytes.empty())
        throw MidiFileError("the file is empty");
    return smf::ParseMidiContainer(bytes, sampleRate);
}

MidiSong ReadMidiFile(const std::string& path, int sampleRate)
{
    const std::vector<std::uint8_t> bytes = ReadMidiBytes(path);
    try {
        return ParseMidi(bytes, sampleRate);
    } catch (const MidiFileError& error) {
        throw MidiFileError(path + ": " + error.what());
    }
}

std::vector<std::uint8_t> ReadMidiBytes(const std::string& path)
{
    try {
        return ReadWholeFile(path);
    } catch (const MidiFileError& error) {
        throw MidiFileError(path + ": " + error.what());
    }
}

} // namespace quenbrook
