/*
 * Decides whether a file on disk is a whole, finished output of a song. MP3s are checked by
 * walking their frames against the counts in the encoder's Xing/Info frame. Other formats are
 * decoded through sndfile. Both report lengths rescaled to AudioFormat::SampleRate.
 * FindFinishedMp3 tries the plain name, then the numbered names in turn, and takes the first
 * regular file that matches. A tagged search matches on the source mark, and an untagged one on a
 * length window.
 */
#include "ExistingMp3.h"

#include "AudioFormat.h"
#include "CompletionMark.h"
#include "FileDescriptor.h"
#include "FileNaming.h"
#include "Mp3Frames.h"
#include "SndfileDecodeSession.h"
#include "SourceIdentity.h"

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
    // Both counts are optional in the Info frame, and the checks below need each of them.
    if (!info->frames || !info->bytes) {
        result.problem = "has no frame and byte count from its encoder";
        return result;
    }
    std::int64_t frames = 0;
    // The first frame, which holds the Info data, is already consumed, so only the frames after it
    // are counted against the encoder's count.
    while (walk.Next())
        ++frames;
    if (walk.Fault()) {
        result.problem = "is cut off or damaged after " + std::to_string(frames) + " frames";
        return result;
    }
    // The byte count must match too, so a file that was cut or padded to the same frame count
    // still fails.
    if (frames != *info->frames || walk.Position() - walk.AudioStart() != *info->bytes) {
        result.problem = "holds " + std::to_string(frames) + " frames where its encoder wrote " +
                         std::to_string(*info->frames);
        return result;
    }
    // Encoder delay and padding are trimmed only when the LAME extension is present; otherwise the
    // full frame samples count.
    const std::int64_t trimmed = info->lameAt ? info->encoderDelay + info->encoderPadding : 0;
    result.whole = true;
    // Counted at the stream's rate, as a song's lengths are, whatever rate the MP3 was made at.
    const std::int64_t own = std::max<std::int64_t>(0, frames * first->header.samples - trimmed);
    const std::int64_t rate =
        first->header.sampleRate > 0 ? first->header.sampleRate : AudioFormat::SampleRate;
    // Adding rate/2 rounds to the nearest frame. A file at half the stream's rate has its sample
    // count doubled here.
    result.frames = (own * AudioFormat::SampleRate + rate / 2) / rate;
    return result;
}

} // namespace

Mp3Frames ReadMp3Frames(const std::string& path)
{
    const FileDescriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    struct stat info
    {
    };
    // Directories, FIFOs and other non-regular files are never read, and a walk that throws is
    // reported the same way as a failed open.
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

Mp3Frames ReadWrittenFrames(const std::string& path)
{
    Mp3Frames result;
    const FileDescriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    struct stat info
    {
    };
    if (!fd.IsOpen() || fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.problem = "cannot be read";
        return result;
    }
    try {
        const SndfileDecodeSession session(fd.Get(), path);
        // An expected count of zero means no audio, so the file can never match a song's length.
        if (session.Channels() <= 0 || session.SampleRate() <= 0 || session.Expected() == 0) {
            result.problem = "holds no audio";
            return result;
        }
        // Expected counts the samples of all channels together, so dividing by the channel count
        // gives frames.
        const auto frames = static_cast<std::int64_t>(session.Expected()) / session.Channels();
        result.frames = (frames * AudioFormat::SampleRate + session.SampleRate() / 2) / session.SampleRate();
        result.whole = true;
    } catch (const std::runtime_error&) {
        result.problem = "cannot be decoded";
    }
    return result;
}

FinishedMp3Search FindFinishedMp3(const FinishedMp3Query& query)
{
    FinishedMp3Search search;
    std::string contentHash;
    if (query.tagged) {
        try {
            contentHash = SourceContentHash(query.source);
        } catch (const std::exception&) {
            // The search comes back with nothing found and no warnings, so the job goes on to
            // convert.
            return search; // the conversion says what is wrong with the source
        }
    }
    // Plain name first, then numbered names. The first name that does not exist ends the search,
    // so a gap in the numbering hides any later files.
    for (long long n = 1;; ++n) {
        const std::string name = n == 1 ? query.plainName : NumberedFileName(query.plainName, n);
        struct stat info
        {
        };
        if (lstat(name.c_str(), &info) != 0)
            return search;
        // lstat does not follow links, so symlinks and folders are passed over while the search
        // continues.
        if (!S_ISREG(info.st_mode))
            continue;
        if (query.tagged) {
            const auto mark = ReadSourceMarks(name).identity;
            if (!mark)
                continue;
            const std::string path = SourcePathFrom(query.source, name);
            if (*mark != SourceMarkValue(contentHash, path)) {
                // The mark holds the content hash, one separator, then the path. The same path
                // with another hash means the file was made from older content.
                if (mark->size() > contentHash.size() && mark->substr(contentHash.size() + 1) == path)
                    search.passedOver.push_back(name + " was made from other content of this file");
                continue;
            }
        } else if (query.taken != nullptr && query.taken->count(name) != 0) {
            continue;
        }
        const Mp3Frames frames =
            query.format == OutputFormat::Mp3 ? ReadMp3Frames(name) : ReadWrittenFrames(name);
        if (!frames.whole) {
            // Only tagged searches warn, because an untagged damaged file cannot be tied to this
            // song.
            if (query.tagged)
                search.passedOver.push_back(name + " " + frames.problem);
            continue;
        }
        // Without tags, the length window (the estimate widened by the caller's slack) is the only
        // sign that the file belongs to this song.
        if (!query.tagged && (frames.frames < query.shortestFrames || frames.frames > query.longestFrames))
            continue;
        search.found = FinishedMp3{name, frames.frames};
        return search;
    }
}

} // namespace quenbrook::cli
