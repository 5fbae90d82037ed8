#include "ExistingMp3.h"

#include "CompletionMark.h"
#include "FileDescriptor.h"
#include "FileNaming.h"
#include "Mp3Frames.h"

#include <algorithm>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>

namespace quenbrook::cli {
namespace {

// Walks the frames of the file open on `fd` (see ReadMp3Frames).
Mp3Frames WalkFrames(int fd)
{
    Mp3Frames result;
    Mp3FrameWalk walk(fd);
    const auto first = walk.Next();
    if (!first) {
        result.problem = "holds no MP3 frame where its audio should start";
        return result;
    }
    const auto info = FindInfoTag(walk.Bytes(*first), first->header);
    if (!info) {
        result.problem = "has no frame count from its encoder (no Xing/Info frame)";
        return result;
    }
    if (!info->frames || !info->bytes) {
        result.problem = "has no frame and byte count from its encoder";
        return result;
    }
    std::int64_t frames = 0;
    while (walk.Next())
        ++frames;
    if (walk.Fault()) {
        result.problem = "is cut off or damaged after " + std::to_string(frames) + " frames";
        return result;
    }
    if (frames != *info->frames || walk.Position() - walk.AudioStart() != *info->bytes) {
        result.problem = "holds " + std::to_string(frames) + " frames where its encoder wrote " +
                         std::to_string(*info->frames);
        return result;
    }
    const std::int64_t trimmed = info->lameAt ? info->encoderDelay + info->encoderPadding : 0;
    result.whole = true;
    result.frames = std::max<std::int64_t>(0, frames * first->header.samples - trimmed);
    return result;
}

} // namespace

Mp3Frames ReadMp3Frames(const std::string& path)
{
    const FileDescriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    struct stat info
    {
    };
    if (fd.IsOpen() && fstat(fd.Get(), &info) == 0 && S_ISREG(info.st_mode)) {
        try {
            return WalkFrames(fd.Get());
        } catch (const std::runtime_error&) {
        }
    }
    Mp3Frames unreadable;
    unreadable.problem = "cannot be read";
    return unreadable;
}

std::optional<FinishedMp3> FindFinishedMp3(const std::string& plainName, const std::string& source,
                                           bool tagged, std::int64_t musicFrames)
{
    const std::string sourceName = source.substr(source.find_last_of('/') + 1);
    for (long long n = 1;; ++n) {
        const std::string name = n == 1 ? plainName : NumberedFileName(plainName, n);
        struct stat info
        {
        };
        if (lstat(name.c_str(), &info) != 0)
            return std::nullopt;
        if (!S_ISREG(info.st_mode))
            continue;
        if (tagged) {
            const auto mark = ReadCompletionMark(name);
            if (!mark || *mark != sourceName)
                continue;
        }
        const Mp3Frames frames = ReadMp3Frames(name);
        if (frames.whole && (tagged || frames.frames >= musicFrames))
            return FinishedMp3{name, frames.frames};
    }
}

} // namespace quenbrook::cli
