#include "ContainerTagWriter.h"

#include "CompletionMark.h"
#include "Id3Frames.h"

#include <taglib/flacfile.h>
#include <taglib/id3v2tag.h>
#include <taglib/infotag.h>
#include <taglib/opusfile.h>
#include <taglib/tfilestream.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>
#include <taglib/xiphcomment.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace quenbrook {
namespace {

TagLib::String Utf8(const std::string& text)
{
    return TagLib::String(text, TagLib::String::UTF8);
}

// Decimal point whatever the locale (LC_NUMERIC follows the environment under Qt).
std::string Fixed(double value, int decimals)
{
    char text[64];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    if (error != std::errc())
        throw TagWriteError("cannot write the value " + std::to_string(value));
    return std::string(text, end);
}

void AddField(TagLib::Ogg::XiphComment& comment, const char* key, const TagLib::String& value)
{
    if (!value.isEmpty())
        comment.addField(key, value, false);
}

void FillComments(TagLib::Ogg::XiphComment& comment, OutputFormat format, const SongTags& tags,
                  const std::optional<ReplayGain>& replayGain)
{
    AddField(comment, "TITLE", Utf8(tags.title));
    AddField(comment, "ARTIST", Utf8(tags.artist));
    AddField(comment, "ALBUM", Utf8(tags.album));
    AddField(comment, "COPYRIGHT", Utf8(tags.copyright));
    AddField(comment, "GENRE", Utf8(tags.genre));
    AddField(comment, "COMMENT", Utf8(tags.comment));
    AddField(comment, "LYRICS", Utf8(tags.lyrics));
    if (replayGain && format == OutputFormat::Opus) {
        AddField(comment, "R128_TRACK_GAIN", std::to_string(R128GainQ78(replayGain->trackGainDb)));
        if (replayGain->albumGainDb)
            AddField(comment, "R128_ALBUM_GAIN", std::to_string(R128GainQ78(*replayGain->albumGainDb)));
    } else if (replayGain) {
        AddField(comment, "REPLAYGAIN_TRACK_GAIN", Fixed(replayGain->trackGainDb, 2) + " dB");
        AddField(comment, "REPLAYGAIN_TRACK_PEAK", Fixed(replayGain->trackPeak, 6));
        if (replayGain->albumGainDb && replayGain->albumPeak) {
            AddField(comment, "REPLAYGAIN_ALBUM_GAIN", Fixed(*replayGain->albumGainDb, 2) + " dB");
            AddField(comment, "REPLAYGAIN_ALBUM_PEAK", Fixed(*replayGain->albumPeak, 6));
        }
    }
    if (tags.loop) {
        AddField(comment, "LOOPSTART", std::to_string(tags.loop->start));
        AddField(comment, "LOOPLENGTH", std::to_string(tags.loop->length));
    }
    // As Latin-1, so that every byte of the source's name comes back as it was, whatever its encoding.
    AddField(comment, CompletionMarkName, TagLib::String(tags.finishedSource, TagLib::String::Latin1));
    AddField(comment, SourceMarkName, TagLib::String(tags.sourceIdentity, TagLib::String::Latin1));
}

void FillInfo(TagLib::RIFF::Info::Tag& info, const SongTags& tags)
{
    const std::pair<const char*, const std::string*> fields[] = {
        {"INAM", &tags.title},     {"IART", &tags.artist}, {"IPRD", &tags.album},
        {"ICOP", &tags.copyright}, {"IGNR", &tags.genre},  {"ICMT", &tags.comment},
    };
    for (const auto& [id, text] : fields)
        if (!text->empty())
            info.setFieldText(id, Utf8(*text));
}

void Save(bool saved, const std::string& name)
{
    if (!saved)
        throw TagWriteError("cannot write the tags of " + name);
}

} // namespace

int R128GainQ78(double replayGainDb)
{
    const double gain = std::round((replayGainDb - 5.0) * 256.0);
    return static_cast<int>(std::clamp(gain, -32768.0, 32767.0));
}

void WriteContainerTagsInPlace(int fd, const std::string& name, OutputFormat format, const SongTags& tags,
                               const std::optional<ReplayGain>& replayGain)
{
    // TagLib closes the descriptor it is given: it gets a duplicate.
    const int own = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0)
        throw TagWriteError("cannot write the tags of " + name);
    // TagLib's RIFF reader starts where the stream stands, and the encoder left it at the end.
    if (lseek(own, 0, SEEK_SET) != 0) {
        close(own);
        throw TagWriteError("cannot write the tags of " + name);
    }
    TagLib::FileStream stream(own, false);
    if (!stream.isOpen() || stream.readOnly()) {
        if (!stream.isOpen())
            close(own);
        throw TagWriteError("cannot write the tags of " + name);
    }
    switch (format) {
    case OutputFormat::Flac: {
        TagLib::FLAC::File file(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
        if (!file.isValid())
            throw TagWriteError(name + " is not a FLAC file TagLib can read");
        FillComments(*file.xiphComment(true), format, tags, replayGain);
        return Save(file.save(), name);
    }
    case OutputFormat::Ogg: {
        TagLib::Ogg::Vorbis::File file(&stream, false);
        if (!file.isValid())
            throw TagWriteError(name + " is not an Ogg Vorbis file TagLib can read");
        FillComments(*file.tag(), format, tags, replayGain);
        return Save(file.save(), name);
    }
    case OutputFormat::Opus: {
        TagLib::Ogg::Opus::File file(&stream, false);
        if (!file.isValid())
            throw TagWriteError(name + " is not an Opus file TagLib can read");
        FillComments(*file.tag(), format, tags, replayGain);
        return Save(file.save(), name);
    }
    case OutputFormat::Wav: {
        TagLib::RIFF::WAV::File file(&stream, false);
        if (!file.isValid())
            throw TagWriteError(name + " is not a WAV file TagLib can read");
        FillInfo(*file.InfoTag(), tags);
        AddSongFrames(*file.ID3v2Tag(), tags, replayGain);
        return Save(file.save(TagLib::RIFF::WAV::File::AllTags, TagLib::File::StripOthers, TagLib::ID3v2::v3),
                    name);
    }
    case OutputFormat::Mp3:
        break;
    }
    throw TagWriteError("an MP3's tag is written by WriteMp3TagInPlace");
}

} // namespace quenbrook
