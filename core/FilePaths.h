#pragma once

#include <string>
#include <string_view>

namespace quenbrook {

// Characters that end a folder part of a path. Windows rules are kept available on every host so that
// paths of either kind can be handled (and tested) anywhere.
inline constexpr std::string_view WindowsDelimiters = "\\:";
inline constexpr std::string_view PosixDelimiters = "/";
#ifdef _WIN32
inline constexpr std::string_view HostDelimiters = WindowsDelimiters;
#else
inline constexpr std::string_view HostDelimiters = PosixDelimiters;
#endif

// The folder part of a path up to and including its last delimiter; empty for a bare name.
std::string ExtractFilePath(std::string_view path, std::string_view delimiters = HostDelimiters);
// The part after the last delimiter; the whole path when it has none.
std::string ExtractFileName(std::string_view path, std::string_view delimiters = HostDelimiters);
// From the last dot to the end, dot included, when no delimiter follows that dot; otherwise empty.
std::string ExtractFileExt(std::string_view path, std::string_view delimiters = HostDelimiters);
// Replaces the extension (see ExtractFileExt) or appends `extension` when there is none.
std::string ChangeFileExt(std::string_view path, std::string_view extension,
                          std::string_view delimiters = HostDelimiters);

// Lower-cases A-Z only, as extensions are compared whatever the locale.
std::string AsciiLowerCase(std::string_view text);

// True for the extensions of audio files the list shows with the note image; ASCII case-insensitive.
bool IsAudioExtension(std::string_view extension);

// A list item is stored as folder part + name; joining them gives back the path as it was offered.
inline std::string GetItemFullPath(std::string_view folder, std::string_view caption)
{
    return std::string(folder) + std::string(caption);
}

} // namespace quenbrook
