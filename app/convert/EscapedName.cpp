/*
 * Makes file names printable and cuts lines to a terminal width. EscapedName walks the name one
 * UTF-8 sequence at a time: valid printable characters are copied, some controls get letter
 * escapes, and other controls, C1 controls and invalid bytes become three-digit octal escapes.
 * FitToWidth counts characters by their lead bytes and cuts only at a sequence boundary.
 */
#include "EscapedName.h"

#include <cstdio>

namespace quenbrook::cli {
namespace {

// Length of the valid UTF-8 sequence starting at `at`, or 0 when the bytes there are not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at, char32_t& codePoint)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length;
    char32_t minimum;
    // An ASCII byte is always one whole sequence; the multi-byte cases below keep only the payload
    // bits of the lead byte.
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, codePoint = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as invalid, so each of its bytes is escaped
    // on its own.
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
    }
    // This rejects overlong forms (C0 80 decodes to 0, below the minimum 0x80), values past
    // U+10FFFF and UTF-16 surrogates.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

std::string Octal(unsigned char byte)
{
    char text[5];
    // For byte 255 this writes "\377": four characters plus the terminator fit the five-byte
    // buffer.
    std::snprintf(text, sizeof text, "\\%03o", byte);
    return text;
}

} // namespace

std::string EscapedName(std::string_view name)
{
    std::string escaped;
    escaped.reserve(name.size());
    for (std::size_t at = 0; at < name.size();) {
        char32_t codePoint = 0;
        const std::size_t length = Utf8SequenceLength(name, at, codePoint);
        // Only the one bad byte is escaped and the scan resumes at the next byte, so valid
        // characters after it still print as they are.
        if (length == 0) {
            escaped += Octal(static_cast<unsigned char>(name[at]));
            ++at;
            continue;
        }
        switch (codePoint) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\a':
            escaped += "\\a";
            break;
        case '\b':
            escaped += "\\b";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\v':
            escaped += "\\v";
            break;
        case '\f':
            escaped += "\\f";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default:
            // C1 controls are two bytes in UTF-8 and are escaped byte by byte: U+0085 becomes
            // \302\205.
            if (codePoint < 0x20 || codePoint == 0x7F || (codePoint >= 0x80 && codePoint < 0xA0)) {
                for (std::size_t i = 0; i < length; ++i)
                    escaped += Octal(static_cast<unsigned char>(name[at + i]));
            } else {
                escaped.append(name.substr(at, length));
            }
        }
        at += length;
    }
    return escaped;
}

std::string FitToWidth(const std::string& line, int columns)
{
    if (columns <= 0)
        return line;
    std::size_t characters = 0;
    // This counts every byte that is not a continuation byte; the line is not checked for valid
    // UTF-8 here.
    for (unsigned char c : line)
        characters += (c & 0xC0) != 0x80;
    if (characters <= static_cast<std::size_t>(columns))
        return line;
    // For 10 columns and a 12-character line, keep is 7 and the result is 7 characters plus "...".
    // For 2 columns, keep is 0 and the result is "..".
    const std::size_t keep = columns > 3 ? static_cast<std::size_t>(columns) - 3 : 0;
    std::size_t at = 0;
    // The loop stops on the lead byte of character keep+1, so the cut never splits a sequence.
    for (std::size_t kept = 0; at < line.size(); ++at) {
        if ((static_cast<unsigned char>(line[at]) & 0xC0) != 0x80 && kept++ == keep)
            break;
    }
    return line.substr(0, at) + std::string("...").substr(0, static_cast<std::size_t>(columns) - keep);
}

} // namespace quenbrook::cli
