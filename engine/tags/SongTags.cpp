#include "SongTags.h"

#include "EastAsianText.h"
#include "MidiTextEncoding.h"
#include "PlaceholderNames.h"

#include <map>
#include <optional>
#include <string_view>

namespace quenbrook {
namespace {

constexpr std::uint8_t TextEvent = 0x01;
constexpr std::uint8_t CopyrightNotice = 0x02;
constexpr std::uint8_t TrackName = 0x03;
constexpr std::uint8_t Lyric = 0x05;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

std::string Trimmed(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// UTF-8 with line breaks as "\n" and no other control characters: sequencers pad with NULs, and a NUL
// would end the text early in the tag.
std::string Decoded(const std::string& bytes, std::optional<EastAsianEncoding> encoding = std::nullopt)
{
    std::optional<std::string> eastAsian;
    if (encoding)
        eastAsian = DecodeEastAsian(bytes, *encoding);
    const std::string utf8 = eastAsian ? *eastAsian : MidiTextToUtf8(bytes);
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c == '\r') {
            out += '\n';
            if (i + 1 < utf8.size() && utf8[i + 1] == '\n')
                ++i;
        } else if (c >= 0x20 || c == '\n' || c == '\t') {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\n' || c == '\t')
            c = ' ';
    return Trimmed(text);
}

// The file name without folder and extension.
std::string BaseName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        name.resize(dot);
    return name;
}

bool IsKaraokeHeader(const std::string& bytes)
{
    return !bytes.empty() && bytes.front() == '@';
}

// The karaoke file header ("@KMIDI KARAOKE FILE") and the title and language lines: files renamed from
// .kar to .mid keep them.
bool IsKaraokeIdentification(const std::string& bytes)
{
    return bytes.rfind("@K", 0) == 0 || bytes.rfind("@T", 0) == 0 || bytes.rfind("@L", 0) == 0;
}

bool HasKarExtension(const std::string& path)
{
    if (path.size() < 4)
        return false;
    std::string extension = path.substr(path.size() - 4);
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return extension == ".kar";
}

// A syllable's text with its "\" (new paragraph) or "/" (new line) as line breaks.
std::string SyllableText(const MidiText& syllable, std::optional<EastAsianEncoding> encoding)
{
    std::string text = Decoded(syllable.bytes, encoding);
    if (!text.empty() && (text.front() == '\\' || text.front() == '/'))
        text.replace(0, 1, text.front() == '\\' ? "\n\n" : "\n");
    return text;
}

std::vector<TimedLyric> TimedLyrics(const std::vector<const MidiText*>& syllables, int sampleRate,
                                    std::optional<EastAsianEncoding> encoding)
{
    std::vector<TimedLyric> timed;
    for (const MidiText* syllable : syllables) {
        std::string text = SyllableText(*syllable, encoding);
        if (text.empty())
            continue;
        const std::int64_t ms = (syllable->sample * 1000 + sampleRate / 2) / sampleRate;
        timed.push_back(TimedLyric{ms, std::move(text)});
    }
    return timed;
}

// Karaoke syllables carry their own spaces; "\" opens a paragraph and "/" a line.
std::string JoinedLyrics(const std::vector<const MidiText*>& syllables,
                         std::optional<EastAsianEncoding> encoding)
{
    std::string lyrics;
    for (const MidiText* syllable : syllables) {
        std::string text = Decoded(syllable->bytes, encoding);
        if (!text.empty() && (text.front() == '\\' || text.front() == '/')) {
            lyrics += text.front() == '\\' ? "\n\n" : "\n";
            text.erase(0, 1);
        }
        lyrics += text;
    }
    // No blanks at line ends, and never more than one empty line in a row.
    std::string tidy;
    std::size_t newlines = 0;
    for (const char c : Trimmed(lyrics)) {
        if (c == '\n') {
            while (!tidy.empty() && (tidy.back() == ' ' || tidy.back() == '\t'))
                tidy.pop_back();
            if (++newlines > 2)
                continue;
        } else if (newlines > 0 && (c == ' ' || c == '\t')) {
            continue;
        } else {
            newlines = 0;
        }
        tidy += c;
    }
    return tidy;
}

std::vector<const MidiText*> KaraokeSyllables(const std::vector<MidiText>& texts)
{
    std::map<int, int> perTrack;
    for (const MidiText& text : texts)
        if (text.type == TextEvent && !IsKaraokeHeader(text.bytes))
            ++perTrack[text.track];
    int wordsTrack = 0;
    int most = 0;
    for (const auto& [track, count] : perTrack)
        if (count > most)
            wordsTrack = track, most = count;
    std::vector<const MidiText*> syllables;
    for (const MidiText& text : texts)
        if (text.type == TextEvent && text.track == wordsTrack && !IsKaraokeHeader(text.bytes))
            syllables.push_back(&text);
    return syllables;
}

// A title read as Windows-1252 that is likely something else: a byte that code page leaves undefined, or
// high bytes side by side that are not two accented letters ("Größe"), as double-byte text has them.
bool LooksMisread(const std::string& bytes, std::optional<EastAsianEncoding> encoding)
{
    if (encoding || IsValidUtf8(bytes))
        return false;
    const auto isLetter = [](unsigned char c) { return c >= 0xC0 && c != 0xD7 && c != 0xF7; };
    int run = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)
            return true;
        run = c >= 0x80 ? run + 1 : 0;
        if (run >= 4 || (run >= 2 && (!isLetter(c) || !isLetter(static_cast<unsigned char>(bytes[i - 1])))))
            return true;
    }
    return false;
}

} // namespace

SongTags CollectSongTags(const std::vector<MidiText>& texts, const std::string& sourcePath, int sampleRate)
{
    std::vector<std::string_view> allBytes;
    for (const MidiText& text : texts)
        allBytes.emplace_back(text.bytes);
    const std::optional<EastAsianEncoding> encoding = DetectEastAsianEncoding(allBytes);

    SongTags tags;
    bool karaoke = HasKarExtension(sourcePath);
    const std::string* trackName = nullptr;
    const std::string* karaokeTitle = nullptr;
    std::vector<const MidiText*> lyricEvents;
    for (const MidiText& text : texts) {
        if (text.type == TrackName && text.track == 1 && !trackName) {
            trackName = &text.bytes;
        } else if (text.type == CopyrightNotice && tags.copyright.empty()) {
            tags.copyright = OneLine(Decoded(text.bytes, encoding));
        } else if (text.type == Lyric) {
            lyricEvents.push_back(&text);
        } else if (text.type == TextEvent && IsKaraokeIdentification(text.bytes)) {
            karaoke = true;
            // Soft Karaoke's first "@T" line is the song's title (later ones name the artist); its first
            // track is named "Soft Karaoke" by the format.
            if (!karaokeTitle && text.bytes.rfind("@T", 0) == 0)
                karaokeTitle = &text.bytes;
        }
    }
    const std::string titleBytes = karaokeTitle ? karaokeTitle->substr(2)
                                   : trackName  ? *trackName
                                                : std::string();
    tags.title = OneLine(Decoded(titleBytes, encoding));
    if (IsPlaceholderTrackName(tags.title) || LooksMisread(titleBytes, encoding))
        tags.title = OneLine(Decoded(BaseName(sourcePath)));

    std::vector<const MidiText*> syllables = lyricEvents;
    if (syllables.empty() && karaoke)
        syllables = KaraokeSyllables(texts);
    tags.lyrics = JoinedLyrics(syllables, encoding);
    tags.syncedLyrics = TimedLyrics(syllables, sampleRate, encoding);

    // The first track's remarks, unless they are the lyrics themselves.
    const bool firstTrackSings = !syllables.empty() && lyricEvents.empty() && syllables.front()->track == 1;
    for (const MidiText& text : texts) {
        if (text.type != TextEvent || text.track != 1 || firstTrackSings || IsKaraokeHeader(text.bytes))
            continue;
        const std::string line = OneLine(Decoded(text.bytes, encoding));
        if (line.empty())
            continue;
        if (!tags.comment.empty())
            tags.comment += '\n';
        tags.comment += line;
    }
    return tags;
}

} // namespace quenbrook
