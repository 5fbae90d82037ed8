#pragma once

#include "FilePaths.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace quenbrook {

// A name is taken when something other than a folder exists there, including an entry whose attributes
// cannot be read but that a listing of its folder shows.
bool IsNameTaken(const std::string& path);

using NameTakenTest = std::function<bool(const std::string&)>;

// The longest name of one folder entry, in bytes, on the file systems Linux uses.
inline constexpr std::size_t MaxFileNameBytes = 255;

// `fileName` with "(n)" in front of its extension: intro.mp3 -> intro(2).mp3. When the name would grow
// longer than `maxNameBytes`, its stem gives way at its end (never inside a UTF-8 character).
std::string NumberedFileName(std::string_view fileName, long long n,
                             std::string_view delimiters = HostDelimiters,
                             std::size_t maxNameBytes = MaxFileNameBytes);

// The first free name among `fileName`, then its numbered forms from (2) upwards.
std::string UniqueFileName(const std::string& fileName, const NameTakenTest& isTaken = IsNameTaken,
                           std::string_view delimiters = HostDelimiters);

// ".mp3": the target label lower-cased, A-Z only.
std::string OutputExtension();

// The output path for a source before uniqueness: beside the source, or inside `outputFolder` (used as
// typed; a delimiter is added unless it already ends in one, so an empty text names the root), ending in
// `extension` (empty: OutputExtension()).
std::string DestinationCandidate(const std::string& sourceFullPath, const std::string& caption,
                                 bool sameFolder, const std::string& outputFolder,
                                 std::string_view delimiters = HostDelimiters,
                                 const std::string& extension = {});

} // namespace quenbrook
