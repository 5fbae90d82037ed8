#include "SyncedLyrics.h"

#include "Mp3TagWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quenbrook {
namespace {

std::string Timestamp(std::int64_t milliseconds)
{
    const std::int64_t hundredths = (milliseconds + 5) / 10;
    char text[32];
    std::snprintf(text, sizeof text, "[%02lld:%02lld.%02lld]", static_cast<long long>(hundredths / 6000),
                  static_cast<long long>(hundredths / 100 % 60), static_cast<long long>(hundredths % 100));
    return text;
}

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The lyrics' name is taken: by the same lyrics (a run killed between them and its MP3, or this song
// converted before), which are then ours, or by someone else's file, which is never written over.
std::string KeepIfSame(const std::string& path, const std::string& text)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat info
    {
    };
    if (fd >= 0 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        info.st_size == static_cast<off_t>(text.size())) {
        std::string held(text.size(), '\0');
        const ssize_t got = pread(fd, held.data(), held.size(), 0);
        close(fd);
        if (got == static_cast<ssize_t>(held.size()) && held == text)
            return path;
    } else if (fd >= 0) {
        close(fd);
    }
    throw TagWriteError(path + " exists and holds something else; it is left alone");
}

std::string Stem(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == slash + 1)
        return path;
    return path.substr(0, dot);
}

} // namespace

std::string LrcText(const std::vector<TimedLyric>& lyrics)
{
    std::string out;
    std::string line;
    std::int64_t lineStart = -1;
    const auto endLine = [&] {
        if (lineStart >= 0 && !Trimmed(line).empty())
            out += Timestamp(lineStart) + Trimmed(line) + "\n";
        line.clear();
        lineStart = -1;
    };
    for (const TimedLyric& lyric : lyrics) {
        std::string text = lyric.text;
        if (!text.empty() && text.front() == '\n') {
            endLine();
            text.erase(0, text.find_first_not_of('\n'));
        }
        if (text.empty())
            continue;
        if (lineStart < 0)
            lineStart = lyric.milliseconds;
        for (char& c : text)
            if (c == '\n' || c == '\r')
                c = ' ';
        line += text;
    }
    endLine();
    return out;
}

std::string WriteLrcBeside(const std::string& mp3Path, const std::vector<TimedLyric>& lyrics)
{
    const std::string text = LrcText(lyrics);
    const std::string path = Stem(mp3Path) + ".lrc";
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    // Made without a name and linked in whole, so that a killed run leaves no half-written lyrics; where
    // the file system cannot, the file is created under its name directly.
    int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    const bool unnamed = fd >= 0;
    if (!unnamed)
        fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0 && errno == EEXIST)
        return KeepIfSame(path, text);
    if (fd < 0)
        throw TagWriteError("cannot create " + path + ": " + std::strerror(errno));
    const auto fail = [&](const std::string& what, int error) -> std::string {
        close(fd);
        if (!unnamed)
            unlink(path.c_str()); // ours, and incomplete
        throw TagWriteError(what + " " + path + ": " + std::strerror(error));
    };
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t written = write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return fail("cannot write", errno);
        done += static_cast<std::size_t>(written);
    }
    if (unnamed) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            const int error = errno;
            close(fd);
            if (error == EEXIST)
                return KeepIfSame(path, text);
            throw TagWriteError("cannot create " + path + ": " + std::strerror(error));
        }
    }
    if (close(fd) != 0)
        throw TagWriteError("cannot write " + path + ": " + std::strerror(errno));
    return path;
}

} // namespace quenbrook
