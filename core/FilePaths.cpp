#include "FilePaths.h"

#include <algorithm>
#include <array>

namespace quenbrook {
namespace {

std::size_t FolderEnd(std::string_view path, std::string_view delimiters)
{
    const auto last = path.find_last_of(delimiters);
    return last == std::string_view::npos ? 0 : last + 1;
}

// Position of the extension's dot, or npos when the name part has none.
std::size_t ExtensionStart(std::string_view path, std::string_view delimiters)
{
    const auto dot = path.find_last_of('.');
    if (dot == std::string_view::npos || dot < FolderEnd(path, delimiters))
        return std::string_view::npos;
    return dot;
}

} // namespace

std::string ExtractFilePath(std::string_view path, std::string_view delimiters)
{
    return std::string(path.substr(0, FolderEnd(path, delimiters)));
}

std::string ExtractFileName(std::string_view path, std::string_view delimiters)
{
    return std::string(path.substr(FolderEnd(path, delimiters)));
}

std::string ExtractFileExt(std::string_view path, std::string_view delimiters)
{
    const auto dot = ExtensionStart(path, delimiters);
    return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot));
}

std::string ChangeFileExt(std::string_view path, std::string_view extension, std::string_view delimiters)
{
    const auto dot = ExtensionStart(path, delimiters);
    std::string result(path.substr(0, dot == std::string_view::npos ? path.size() : dot));
    result += extension;
    return result;
}

std::string AsciiLowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

bool IsAudioExtension(std::string_view extension)
{
    static constexpr std::array<std::string_view, 6> audio = {".mp3", ".wav",  ".wma",
                                                              ".m4a", ".flac", ".mid"};
    return std::find(audio.begin(), audio.end(), AsciiLowerCase(extension)) != audio.end();
}

} // namespace quenbrook
