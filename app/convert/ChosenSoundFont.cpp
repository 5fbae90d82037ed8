#include "ChosenSoundFont.h"

#include "UserText.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sys/stat.h>
#include <vector>

namespace quenbrook::cli {
namespace {

std::uint32_t Le32(const unsigned char* bytes)
{
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// The INFO list comes first in a SoundFont and is small: its head is enough.
constexpr std::size_t HeadBytes = 64 * 1024;
constexpr std::size_t LongestName = 256; // what the SoundFont format allows INAM

} // namespace

std::string SoundFontBankName(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> head(HeadBytes);
    file.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(file.gcount()));
    if (head.size() < 24 || std::memcmp(head.data(), "RIFF", 4) != 0 ||
        std::memcmp(head.data() + 8, "sfbk", 4) != 0 || std::memcmp(head.data() + 12, "LIST", 4) != 0 ||
        std::memcmp(head.data() + 20, "INFO", 4) != 0)
        return {};
    const std::size_t infoEnd = std::min<std::size_t>(head.size(), 20 + std::size_t{Le32(head.data() + 16)});
    for (std::size_t at = 24; at + 8 <= infoEnd;) {
        const std::size_t size = Le32(head.data() + at + 4);
        if (std::memcmp(head.data() + at, "INAM", 4) == 0) {
            std::string name;
            for (std::size_t i = at + 8; i < std::min({at + 8 + size, infoEnd, at + 8 + LongestName}); ++i) {
                const unsigned char c = head[i];
                if (c == 0)
                    break;
                // The format asks for ASCII; anything else is shown as what it is not.
                name += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
            }
            while (!name.empty() && name.back() == ' ')
                name.pop_back();
            return name;
        }
        at += 8 + size + (size % 2);
    }
    return {};
}

ChosenSoundFont DescribeSoundFont(const std::string& soundFont)
{
    ChosenSoundFont font;
    font.path = soundFont;
    if (char* resolved = realpath(soundFont.c_str(), nullptr)) {
        font.path = resolved;
        std::free(resolved);
    }
    struct stat info
    {
    };
    if (stat(font.path.c_str(), &info) == 0)
        font.bytes = static_cast<std::uint64_t>(info.st_size);
    font.name = SoundFontBankName(font.path);
    return font;
}

std::string SoundFontSummary(const ChosenSoundFont& font)
{
    const std::string file = font.path.substr(font.path.find_last_of('/') + 1);
    // Decimal megabytes, as file managers show sizes.
    const std::string megabytes = std::to_string((font.bytes + 500000) / 1000000);
    if (font.name.empty())
        return UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "SoundFont: %1 (%2 MB)"), {file, megabytes});
    return UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "SoundFont: %1 (%2, %3 MB)"),
                    {font.name, file, megabytes});
}

} // namespace quenbrook::cli
