#include "SyncedLyrics.h"

#include "Mp3TagWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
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

// Where a name is taken, the next is tried; 10000 taken names are not a folder to write into.
constexpr int MostNames = 10000;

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
    const std::string stem = Stem(mp3Path);
    for (int n = 1; n <= MostNames; ++n) {
        const std::string path = n == 1 ? stem + ".lrc" : stem + "(" + std::to_string(n) + ").lrc";
        const int fd =
            open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            throw TagWriteError("cannot create " + path + ": " + std::strerror(errno));
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t written = write(fd, text.data() + done, text.size() - done);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                const int error = errno;
                close(fd);
                unlink(path.c_str()); // ours, and incomplete
                throw TagWriteError("cannot write " + path + ": " + std::strerror(error));
            }
            done += static_cast<std::size_t>(written);
        }
        if (close(fd) != 0)
            throw TagWriteError("cannot write " + path + ": " + std::strerror(errno));
        return path;
    }
    throw TagWriteError("no free name for the lyrics beside " + mp3Path);
}

} // namespace quenbrook
