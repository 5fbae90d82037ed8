/*
 * Maps each output format to its command-line option name, file extension and display name through
 * one constant table, which is scanned linearly in both directions.
 */
#include "OutputFormat.h"

#include <array>

namespace quenbrook {
namespace {

struct FormatNames
{
    OutputFormat format;
    const char* option;
    const char* extension;
    const char* display;
};

constexpr std::array<FormatNames, 5> Names{{
    {OutputFormat::Mp3, "mp3", ".mp3", "MP3"},
    {OutputFormat::Ogg, "ogg", ".ogg", "Ogg Vorbis"},
    {OutputFormat::Opus, "opus", ".opus", "Opus"},
    {OutputFormat::Flac, "flac", ".flac", "FLAC"},
    {OutputFormat::Wav, "wav", ".wav", "WAV"},
}};

// A format with no row falls back to the first row, so the name lookups return MP3's names rather
// than null.
const FormatNames& NamesOf(OutputFormat format)
{
    for (const FormatNames& names : Names)
        if (names.format == format)
            return names;
    return Names.front();
}

} // namespace

const char* FormatExtension(OutputFormat format)
{
    return NamesOf(format).extension;
}

const char* FormatDisplayName(OutputFormat format)
{
    return NamesOf(format).display;
}

const char* FormatOptionName(OutputFormat format)
{
    return NamesOf(format).option;
}

// Matching is exact and case-sensitive, so "MP3" or " mp3" gives none.
std::optional<OutputFormat> ParseOutputFormat(const std::string& name)
{
    for (const FormatNames& names : Names)
        if (name == names.option)
            return names.format;
    return std::nullopt;
}

} // namespace quenbrook
