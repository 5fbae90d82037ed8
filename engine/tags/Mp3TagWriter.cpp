#include "Mp3TagWriter.h"

#include "CompletionMark.h"
#include "Id3Frames.h"
#include "OutputFile.h"
#include "UnfinishedFiles.h"

#include <taglib/commentsframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/synchronizedlyricsframe.h>
#include <taglib/textidentificationframe.h>
#include <taglib/unsynchronizedlyricsframe.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quenbrook {
namespace {

namespace ID3v2 = TagLib::ID3v2;

TagLib::String Text(const std::string& utf8)
{
    return TagLib::String(utf8, TagLib::String::UTF8);
}

// ID3v2.3 knows Latin-1 and UTF-16 only; Latin-1 where it suffices, as older players read nothing else.
TagLib::String::Type EncodingFor(const TagLib::String& text)
{
    return text.isLatin1() ? TagLib::String::Latin1 : TagLib::String::UTF16;
}

void AddText(ID3v2::Tag& tag, const char* id, const std::string& utf8)
{
    if (utf8.empty())
        return;
    const TagLib::String text = Text(utf8);
    auto* frame = new ID3v2::TextIdentificationFrame(id, EncodingFor(text));
    frame->setText(text);
    tag.addFrame(frame);
}

// The language of MIDI text is unknown: "XXX" says so.
void AddComment(ID3v2::Tag& tag, const std::string& utf8)
{
    if (utf8.empty())
        return;
    const TagLib::String text = Text(utf8);
    auto* frame = new ID3v2::CommentsFrame(EncodingFor(text));
    frame->setLanguage("XXX");
    frame->setText(text);
    tag.addFrame(frame);
}

void AddLyrics(ID3v2::Tag& tag, const std::string& utf8)
{
    if (utf8.empty())
        return;
    const TagLib::String text = Text(utf8);
    auto* frame = new ID3v2::UnsynchronizedLyricsFrame(EncodingFor(text));
    frame->setLanguage("XXX");
    frame->setText(text);
    tag.addFrame(frame);
}

// SYLT: each syllable at its time in milliseconds, the same text as the USLT frame.
void AddSyncedLyrics(ID3v2::Tag& tag, const std::vector<TimedLyric>& lyrics)
{
    if (lyrics.empty())
        return;
    ID3v2::SynchronizedLyricsFrame::SynchedTextList list;
    bool latin1 = true;
    for (const TimedLyric& lyric : lyrics) {
        const TagLib::String text = Text(lyric.text);
        latin1 = latin1 && text.isLatin1();
        list.append(
            ID3v2::SynchronizedLyricsFrame::SynchedText(static_cast<unsigned int>(lyric.milliseconds), text));
    }
    auto* frame = new ID3v2::SynchronizedLyricsFrame(latin1 ? TagLib::String::Latin1 : TagLib::String::UTF16);
    frame->setLanguage("XXX");
    frame->setTimestampFormat(ID3v2::SynchronizedLyricsFrame::AbsoluteMilliseconds);
    frame->setType(ID3v2::SynchronizedLyricsFrame::Lyrics);
    frame->setSynchedText(list);
    tag.addFrame(frame);
}

void AddUserText(ID3v2::Tag& tag, const char* description, const std::string& value)
{
    tag.addFrame(new ID3v2::UserTextIdentificationFrame(description, TagLib::StringList(value),
                                                        TagLib::String::Latin1));
}

// Players read these numbers with a decimal point whatever their locale; printf would follow LC_NUMERIC
// (which Qt sets from the environment) and write "13,72" under a German one.
std::string Fixed(double value, int decimals)
{
    char text[64];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    if (error != std::errc())
        throw TagWriteError("cannot write the ReplayGain value " + std::to_string(value));
    return std::string(text, end);
}

[[noreturn]] void Fail(const std::string& what)
{
    throw TagWriteError(what + ": " + std::strerror(errno));
}

void WriteAll(int fd, const char* data, std::size_t size, const std::string& path)
{
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            Fail("cannot write " + path);
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Closes and, unless released, removes the half-written copy.
class TemporaryCopy
{
  public:
    // The name is registered before the file is created (as mkostemp would, new and unpredictable), so a
    // second signal at any moment finds it.
    explicit TemporaryCopy(const std::string& beside)
    {
        const std::size_t slash = beside.find_last_of('/');
        const std::string folder = slash == std::string::npos ? std::string() : beside.substr(0, slash + 1);
        for (int attempt = 0; fd_ < 0; ++attempt) {
            path_ = folder + TagCopyPrefix + RandomNameSuffix(6);
            slot_ = RegisterUnfinishedFile(path_);
            do {
                fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
            } while (fd_ < 0 && errno == EINTR);
            if (fd_ >= 0) {
                // Held while it is written, so that another run never takes it for a killed run's leftover.
                flock(fd_, LOCK_EX | LOCK_NB);
                break;
            }
            const int error = errno;
            UnregisterUnfinishedFile(slot_);
            slot_ = -1;
            if (error != EEXIST || attempt == 100) {
                errno = error;
                const std::string path = path_;
                path_.clear();
                Fail("cannot create " + path);
            }
        }
    }
    ~TemporaryCopy()
    {
        if (fd_ >= 0)
            close(fd_);
        if (!path_.empty())
            unlink(path_.c_str());
        UnregisterUnfinishedFile(slot_);
    }
    TemporaryCopy(const TemporaryCopy&) = delete;
    TemporaryCopy& operator=(const TemporaryCopy&) = delete;

    int Fd() const { return fd_; }
    const std::string& Path() const { return path_; }
    void Replace(const std::string& target)
    {
        const int fd = fd_;
        fd_ = -1;
        if (close(fd) != 0)
            Fail("cannot write " + path_);
        if (rename(path_.c_str(), target.c_str()) != 0)
            Fail("cannot rename " + path_ + " to " + target);
        path_.clear();
    }

  private:
    std::string path_;
    int fd_ = -1;
    int slot_ = -1;
};

class InputFile
{
  public:
    explicit InputFile(const std::string& path)
        : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK))
    {
        if (fd_ < 0 && errno == ELOOP)
            throw TagWriteError(path +
                                " was replaced by a link after it was written; the link is left alone");
        if (fd_ < 0)
            Fail("cannot open " + path);
    }
    ~InputFile() { close(fd_); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    int Fd() const { return fd_; }

  private:
    int fd_;
};

} // namespace

void AddSongFrames(TagLib::ID3v2::Tag& tag, const SongTags& tags, const std::optional<ReplayGain>& replayGain)
{
    AddText(tag, "TIT2", tags.title);
    AddText(tag, "TIT3", tags.subtitle);
    AddText(tag, "TPE1", tags.artist);
    AddText(tag, "TALB", tags.album);
    AddText(tag, "TCOP", tags.copyright);
    AddText(tag, "TCON", tags.genre);
    AddComment(tag, tags.comment);
    AddLyrics(tag, tags.lyrics);
    AddSyncedLyrics(tag, tags.syncedLyrics);
    if (replayGain) {
        AddUserText(tag, "REPLAYGAIN_TRACK_GAIN", Fixed(replayGain->trackGainDb, 2) + " dB");
        AddUserText(tag, "REPLAYGAIN_TRACK_PEAK", Fixed(replayGain->trackPeak, 6));
        if (replayGain->albumGainDb && replayGain->albumPeak) {
            AddUserText(tag, "REPLAYGAIN_ALBUM_GAIN", Fixed(*replayGain->albumGainDb, 2) + " dB");
            AddUserText(tag, "REPLAYGAIN_ALBUM_PEAK", Fixed(*replayGain->albumPeak, 6));
        }
    }
    if (tags.loop) {
        AddUserText(tag, "LOOPSTART", std::to_string(tags.loop->start));
        AddUserText(tag, "LOOPLENGTH", std::to_string(tags.loop->length));
    }
    // Latin-1 keeps every byte of the name as it is, whatever its encoding.
    if (!tags.finishedSource.empty())
        AddUserText(tag, CompletionMarkName, tags.finishedSource);
    if (!tags.sourceIdentity.empty())
        AddUserText(tag, SourceMarkName, tags.sourceIdentity);
}

void RemoveUnfinishedTagCopies() noexcept
{
    RemoveUnfinishedFiles();
}

namespace {

// The whole tag as it goes in front of the MP3's frames; empty when there is nothing to say.
TagLib::ByteVector RenderTag(const SongTags& tags, const std::optional<ReplayGain>& replayGain)
{
    ID3v2::Tag tag;
    AddSongFrames(tag, tags, replayGain);
    if (tag.isEmpty())
        return {};
    return tag.render(ID3v2::v3);
}

} // namespace

void WriteMp3Tag(const std::string& mp3Path, const SongTags& tags,
                 const std::optional<ReplayGain>& replayGain, const std::optional<FileIdentity>& expected)
{
    const TagLib::ByteVector rendered = RenderTag(tags, replayGain);
    if (rendered.isEmpty())
        return;

    InputFile mp3(mp3Path);
    struct stat status = {};
    if (fstat(mp3.Fd(), &status) != 0)
        Fail("cannot read " + mp3Path);
    if (!S_ISREG(status.st_mode) ||
        (expected && (status.st_dev != expected->device || status.st_ino != expected->inode)))
        throw TagWriteError(mp3Path + " is no longer the file the encoder wrote; it is left alone");
    TemporaryCopy copy(mp3Path);
    // The MP3 keeps the permissions the encoder gave it.
    if (fchmod(copy.Fd(), status.st_mode & 07777) != 0)
        Fail("cannot set the permissions of " + copy.Path());
    WriteAll(copy.Fd(), rendered.data(), rendered.size(), copy.Path());
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t got = read(mp3.Fd(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Fail("cannot read " + mp3Path);
        if (got == 0)
            break;
        WriteAll(copy.Fd(), buffer.data(), static_cast<std::size_t>(got), copy.Path());
    }
    copy.Replace(mp3Path);
}

void WriteMp3TagInPlace(int fd, const std::string& name, const SongTags& tags,
                        const std::optional<ReplayGain>& replayGain)
{
    const TagLib::ByteVector rendered = RenderTag(tags, replayGain);
    if (rendered.isEmpty())
        return;
    struct stat status = {};
    if (fstat(fd, &status) != 0)
        Fail("cannot read " + name);
    if (!S_ISREG(status.st_mode))
        throw TagWriteError(name + " is not a regular file");
    std::vector<char> audio(static_cast<std::size_t>(status.st_size));
    for (std::size_t done = 0; done < audio.size();) {
        const ssize_t got = pread(fd, audio.data() + done, audio.size() - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Fail("cannot read " + name);
        if (got == 0)
            throw TagWriteError(name + " became shorter while its tag was written");
        done += static_cast<std::size_t>(got);
    }
    if (lseek(fd, 0, SEEK_SET) != 0)
        Fail("cannot write " + name);
    WriteAll(fd, rendered.data(), rendered.size(), name);
    WriteAll(fd, audio.data(), audio.size(), name);
}

} // namespace quenbrook
