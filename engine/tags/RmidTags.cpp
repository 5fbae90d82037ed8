#include "MidiTextEncoding.h"
#include "SongTags.h"

#include <cerrno>
#include <iconv.h>

namespace quenbrook {
namespace {

// The bytes in the named encoding, as UTF-8; nothing when iconv does not know the name or the bytes do
// not fit it.
std::optional<std::string> Converted(const std::string& bytes, const std::string& encoding)
{
    const iconv_t converter = iconv_open("UTF-8", encoding.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string out(bytes.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* to = out.data();
    std::size_t toLeft = out.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &to, &toLeft);
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1) || inLeft != 0)
        return std::nullopt;
    out.resize(out.size() - toLeft);
    return out;
}

// One line of UTF-8 without control characters, blanks trimmed.
std::string Cleaned(const std::string& utf8)
{
    std::string out;
    for (const char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    std::size_t first = 0;
    while (first < out.size() && out[first] == ' ')
        ++first;
    return out.substr(first);
}

// Undeclared, or declared in a way iconv does not know: read like MIDI text (UTF-8, else Windows-1252).
std::string Decoded(const std::string& bytes, const std::string& encoding)
{
    if (!encoding.empty())
        if (auto utf8 = Converted(bytes, Cleaned(encoding)))
            return Cleaned(*utf8);
    return Cleaned(MidiTextToUtf8(bytes));
}

void Take(std::string& field, const std::string& bytes, const std::string& encoding)
{
    if (std::string text = Decoded(bytes, encoding); !text.empty())
        field = std::move(text);
}

} // namespace

void AddRmidInfo(SongTags& tags, const RmidInfo& info)
{
    Take(tags.title, info.title, info.encoding);
    Take(tags.artist, info.artist, info.encoding);
    Take(tags.album, info.album, info.encoding);
    Take(tags.copyright, info.copyright, info.encoding);
    Take(tags.genre, info.genre, info.encoding);
    Take(tags.comment, info.comment, info.encoding);
}

} // namespace quenbrook
