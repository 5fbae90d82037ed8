#include "CompletionMark.h"

#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/textidentificationframe.h>

namespace quenbrook {

std::optional<std::string> ReadCompletionMark(const std::string& mp3Path)
{
    TagLib::MPEG::File file(mp3Path.c_str(), false);
    if (!file.isValid() || !file.hasID3v2Tag())
        return std::nullopt;
    const auto* frame = TagLib::ID3v2::UserTextIdentificationFrame::find(file.ID3v2Tag(), CompletionMarkName);
    if (frame == nullptr || frame->fieldList().size() < 2)
        return std::nullopt;
    return frame->fieldList()[1].to8Bit(false);
}

} // namespace quenbrook
