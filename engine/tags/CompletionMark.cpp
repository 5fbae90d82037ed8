#include "CompletionMark.h"

#include <taglib/fileref.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/textidentificationframe.h>
#include <taglib/tpropertymap.h>

namespace quenbrook {
namespace {

std::optional<std::string> UserText(TagLib::ID3v2::Tag* tag, const char* name)
{
    const auto* frame = TagLib::ID3v2::UserTextIdentificationFrame::find(tag, name);
    if (frame == nullptr || frame->fieldList().size() < 2)
        return std::nullopt;
    return frame->fieldList()[1].to8Bit(false);
}

std::optional<std::string> Property(const TagLib::PropertyMap& properties, const char* name)
{
    const auto found = properties.find(name);
    if (found == properties.end() || found->second.isEmpty())
        return std::nullopt;
    return found->second.front().to8Bit(false);
}

bool IsMp3Name(const std::string& path)
{
    return path.size() >= 4 &&
           (path.compare(path.size() - 4, 4, ".mp3") == 0 || path.compare(path.size() - 4, 4, ".MP3") == 0);
}

} // namespace

SourceMarks ReadSourceMarks(const std::string& mp3Path)
{
    if (!IsMp3Name(mp3Path)) {
        // Vorbis comments, or a WAV's ID3 frames: TagLib names the marks alike in both. A name TagLib
        // knows no container for is read as an MP3, as every file was before other formats.
        const TagLib::FileRef file(mp3Path.c_str(), false);
        if (!file.isNull()) {
            const TagLib::PropertyMap properties = file.file()->properties();
            return SourceMarks{Property(properties, CompletionMarkName),
                               Property(properties, SourceMarkName)};
        }
    }
    TagLib::MPEG::File file(mp3Path.c_str(), false);
    if (!file.isValid() || !file.hasID3v2Tag())
        return {};
    return SourceMarks{UserText(file.ID3v2Tag(), CompletionMarkName),
                       UserText(file.ID3v2Tag(), SourceMarkName)};
}

} // namespace quenbrook
