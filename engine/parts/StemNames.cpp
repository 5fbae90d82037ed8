/*
 * Builds the folder and file names that stems are written under. Each folder entry is kept within
 * NAME_MAX bytes by cutting its free-text part at a UTF-8 character boundary.
 */
#include "StemNames.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace quenbrook {
namespace {

// The longest name one folder entry can have, in bytes.
constexpr std::size_t MaxNameBytes = NAME_MAX;

// `name` cut to `room` bytes, never inside a UTF-8 character.
std::string CutToBytes(std::string name, std::size_t room)
{
    if (name.size() <= room)
        return name;
    std::size_t cut = room;
    // Steps back over continuation bytes so the cut falls on a lead byte, dropping the whole
    // character that byte starts.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    name.resize(cut);
    return name;
}

} // namespace

std::string StemsFolderFor(const std::string& mixPath)
{
    const std::size_t slash = mixPath.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::string name = mixPath.substr(nameStart);
    const std::size_t dot = name.find_last_of('.');
    // The dot > 0 test keeps a name such as ".mid" whole instead of leaving it empty.
    if (dot != std::string::npos && dot > 0)
        name.resize(dot);
    const std::string suffix = " (stems)";
    return mixPath.substr(0, nameStart) + CutToBytes(name, MaxNameBytes - suffix.size()) + suffix;
}

int StemNumberDigits(const std::vector<SongPart>& parts)
{
    const bool past99 =
        std::any_of(parts.begin(), parts.end(), [](const SongPart& part) { return part.Number() > 99; });
    return past99 ? 3 : 2;
}

std::string StemFileName(const SongPart& part, int digits, const std::string& extension)
{
    char number[16];
    // `digits` is the zero-padded width, so channel 2 with two digits gives "03 ".
    std::snprintf(number, sizeof number, "%0*d ", digits, part.Number());
    std::string name = part.name;
    std::replace(name.begin(), name.end(), '/', '_');
    std::replace(name.begin(), name.end(), '\0', '_');
    const std::string prefix = number;
    // The room left for the name takes away the number prefix and the extension, so the whole file
    // name fits in one folder entry.
    return prefix + CutToBytes(name, MaxNameBytes - prefix.size() - extension.size()) + extension;
}

std::string EffectsStemFileName(const std::string& extension)
{
    return "Effects" + extension;
}

} // namespace quenbrook
