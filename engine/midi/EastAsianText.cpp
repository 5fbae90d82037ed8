#include "EastAsianText.h"

#include "MidiTextEncoding.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <iconv.h>

namespace quenbrook {
namespace {

const char* CharsetName(EastAsianEncoding encoding)
{
    switch (encoding) {
    case EastAsianEncoding::ShiftJis:
        return "CP932";
    case EastAsianEncoding::Gbk:
        return "GBK";
    case EastAsianEncoding::EucKr:
        return "EUC-KR";
    }
    return "";
}

// One decoded character and whether its bytes were of the double-byte kind.
struct Character
{
    char32_t code;
    bool trailIsAscii; // the second byte lies in the ASCII range (Shift-JIS and GBK allow that)
    std::size_t bytes;
};

// Decodes strictly with glibc's iconv, one character at a time, so that each keeps its bytes.
std::optional<std::vector<Character>> Characters(std::string_view text, EastAsianEncoding encoding)
{
    iconv_t converter = iconv_open("UTF-32LE", CharsetName(encoding));
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::vector<Character> out;
    std::size_t at = 0;
    bool ok = true;
    while (ok && at < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[at]);
        const std::size_t width = lead < 0x80 ? 1 : 2;
        // Shift-JIS's half-width katakana are single bytes.
        const bool single =
            width == 1 || (encoding == EastAsianEncoding::ShiftJis && lead >= 0xA1 && lead <= 0xDF);
        const std::size_t length = single ? 1 : 2;
        if (at + length > text.size()) {
            ok = false;
            break;
        }
        char in[2] = {text[at], length == 2 ? text[at + 1] : '\0'};
        std::array<char, 16> decoded{};
        char* inPointer = in;
        std::size_t inLeft = length;
        char* outPointer = decoded.data();
        std::size_t outLeft = decoded.size();
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1) ||
            inLeft != 0 || decoded.size() - outLeft != 4) {
            ok = false;
            break;
        }
        const auto* u = reinterpret_cast<const unsigned char*>(decoded.data());
        const char32_t code = u[0] | (u[1] << 8) | (u[2] << 16) | (char32_t{u[3]} << 24);
        const bool asciiTrail = length == 2 && static_cast<std::uint8_t>(text[at + 1]) < 0x80;
        out.push_back(Character{code, asciiTrail, length});
        at += length;
    }
    iconv_close(converter);
    if (!ok)
        return std::nullopt;
    return out;
}

bool InRange(char32_t c, char32_t low, char32_t high)
{
    return c >= low && c <= high;
}

bool IsKana(char32_t c)
{
    return InRange(c, 0x3040, 0x30FF);
}
bool IsHalfWidthKana(char32_t c)
{
    return InRange(c, 0xFF61, 0xFF9F);
}
bool IsHangul(char32_t c)
{
    return InRange(c, 0xAC00, 0xD7A3) || InRange(c, 0x3130, 0x318F);
}
bool IsHan(char32_t c)
{
    return InRange(c, 0x4E00, 0x9FFF) || InRange(c, 0x3400, 0x4DBF) || InRange(c, 0xF900, 0xFAFF);
}
// Punctuation, symbols, Greek, Cyrillic and full-width forms, which all three character sets hold.
bool IsSharedSymbol(char32_t c)
{
    return InRange(c, 0x00A0, 0x00FF) || InRange(c, 0x0391, 0x03C9) || InRange(c, 0x0401, 0x0451) ||
           InRange(c, 0x2010, 0x27BF) || InRange(c, 0x3000, 0x303F) || InRange(c, 0x3200, 0x33FF) ||
           InRange(c, 0xFF01, 0xFF60) || InRange(c, 0xFFE0, 0xFFEF);
}
bool IsAsciiLetter(char32_t c)
{
    return InRange(c, 'A', 'Z') || InRange(c, 'a', 'z');
}

// What one reading of the song's texts found.
struct Reading
{
    bool valid = true;
    int kana = 0;
    int hangul = 0;
    int han = 0;
};

// Reads every text in the encoding; the reading is invalid at the first character that does not belong.
Reading Read(const std::vector<std::string_view>& texts, EastAsianEncoding encoding)
{
    Reading reading;
    for (const std::string_view text : texts) {
        const auto characters = Characters(text, encoding);
        if (!characters)
            return Reading{.valid = false};
        for (std::size_t i = 0; i < characters->size(); ++i) {
            const Character& c = (*characters)[i];
            if (c.code < 0x80)
                continue;
            const bool afterLetter = i > 0 && IsAsciiLetter((*characters)[i - 1].code);
            const bool beforeLetter = i + 1 < characters->size() && IsAsciiLetter((*characters)[i + 1].code);
            // "Größe" and "Fiancée" in Windows-1252 are valid double-byte text too: a letter on both sides,
            // or a letter before a character that swallowed the next letter, marks an accented Latin word.
            if (afterLetter && (beforeLetter || c.trailIsAscii))
                return Reading{.valid = false};
            const bool kana = IsKana(c.code) || IsHalfWidthKana(c.code);
            const bool belongs =
                IsHan(c.code) || IsSharedSymbol(c.code) ||
                (encoding == EastAsianEncoding::ShiftJis && kana) ||
                (encoding == EastAsianEncoding::EucKr && IsHangul(c.code)) ||
                (encoding == EastAsianEncoding::Gbk && IsKana(c.code)); // GB2312 has kana rows
            if (!belongs)
                return Reading{.valid = false};
            reading.kana += IsKana(c.code) ? 1 : 0;
            reading.hangul += IsHangul(c.code) ? 1 : 0;
            reading.han += IsHan(c.code) ? 1 : 0;
        }
    }
    return reading;
}

} // namespace

std::optional<std::string> DecodeEastAsian(std::string_view bytes, EastAsianEncoding encoding)
{
    const auto characters = Characters(bytes, encoding);
    if (!characters)
        return std::nullopt;
    std::string out;
    for (const Character& c : *characters) {
        const char32_t code = c.code;
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

std::optional<EastAsianEncoding> DetectEastAsianEncoding(const std::vector<std::string_view>& texts)
{
    // Two bytes of GBK or EUC-KR are often valid UTF-8 too ("\xC9\xBD"), so once one text is not UTF-8,
    // every text beyond ASCII is judged.
    std::vector<std::string_view> candidates;
    bool allUtf8 = true;
    for (const std::string_view text : texts) {
        if (std::all_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            continue;
        candidates.push_back(text);
        allUtf8 = allUtf8 && IsValidUtf8(text);
    }
    if (allUtf8)
        return std::nullopt;
    // Kana are what sets Japanese apart; Hangul alone (no Han, which Korean rarely writes) sets Korean
    // apart, since the same bytes read as GB2312 give common Chinese characters.
    const Reading japanese = Read(candidates, EastAsianEncoding::ShiftJis);
    if (japanese.valid && japanese.kana > 0)
        return EastAsianEncoding::ShiftJis;
    const Reading korean = Read(candidates, EastAsianEncoding::EucKr);
    if (korean.valid && korean.hangul > 0 && korean.han == 0)
        return EastAsianEncoding::EucKr;
    const Reading chinese = Read(candidates, EastAsianEncoding::Gbk);
    if (chinese.valid && chinese.han > 0 && chinese.kana == 0)
        return EastAsianEncoding::Gbk;
    if (japanese.valid && japanese.han > 0)
        return EastAsianEncoding::ShiftJis;
    return std::nullopt;
}

} // namespace quenbrook
