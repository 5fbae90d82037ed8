#include "CompletionMark.h"

#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/textidentificationframe.h>

namespace quenbrook {
namespace {

std::optional<std::string> UserText(TagLib::ID3v2::Tag* tag, const char* name)
{
    const auto* frame = TagLib::ID3v2::UserTextIdentificationFrame::find(tag, name);
    if (frame == nullptr || frame->fieldList().size() < 2)
        return std::nullopt;
    return frame->fieldList()[1].to8Bit(false);
}

} // namespace

SourceMarks ReadSourceMarks(const std::string& mp3Path)
{
    TagLib::MPEG::File file(mp3Path.c_str(), false);
    if (!file.isValid() || !file.hasID3v2Tag())
        return {};
    return SourceMarks{UserText(file.ID3v2Tag(), CompletionMarkName),
                       UserText(file.ID3v2Tag(), SourceMarkName)};
}

} // namespace quenbrook
