#include "PlaceholderNames.h"

#include "GeneralMidiNames.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <unordered_set>

namespace quenbrook {
namespace {

// Names that sequencers and notation programs write when nobody named the track, in the languages their
// users most often leave behind in MIDI files.
constexpr std::string_view SequencerPlaceholders[] = {
    "track", "new track", "staff", "midi ch.", "midi ch", "midi channel", "channel", "ch.", "untitled",
    "untitled sequence", "sequence", "song", "unnamed", "no name", "noname", "instrument", "inst", "part",
    "tempo", "tempo track", "conductor", "conductor track", "master track", "system", "default",
    // Swedish, German, French, Spanish, Italian, Dutch, Portuguese, Polish, Finnish...
    "spår", "namnlös", "spur", "ohne titel", "piste", "sans titre", "pista", "sin título", "traccia",
    "senza titolo", "spoor", "naamloos", "faixa", "sem título", "ścieżka", "raita"};

// Instrument families and ensemble parts that format 0 files carry as their only name.
constexpr std::string_view InstrumentWords[] = {
    "piano",   "grand piano", "e. piano", "electric piano", "organ",      "guitar", "bass",
    "strings", "string",      "brass",    "horns",          "reed",       "pipe",   "synth",
    "drums",   "drum",        "drum kit", "drumkit",        "percussion", "melody", "harmony",
    "lead",    "pad",         "vocal",    "vocals",         "voice",      "choir"};

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// ASCII and the Latin-1 letters (two-byte UTF-8 C3 80..C3 9E, but not the multiplication sign).
std::string LowerCase(std::string_view text)
{
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto byte = static_cast<unsigned char>(out[i]);
        if (byte >= 'A' && byte <= 'Z') {
            out[i] = static_cast<char>(byte + 32);
        } else if (byte == 0xC3 && i + 1 < out.size()) {
            const auto next = static_cast<unsigned char>(out[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
                out[i + 1] = static_cast<char>(next + 32);
            ++i;
        }
    }
    return out;
}

void TrimEnd(std::string& text)
{
    while (!text.empty() && IsSpace(text.back()))
        text.pop_back();
}

bool EndsWith(const std::string& text, std::string_view suffix)
{
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Lower case without surrounding blanks, a trailing "(midi)" or a trailing number with its separator, so
// that "Piano1 (MIDI)", "piano 2" and "PIANO" all come out as "piano". Nothing is stripped that would
// leave the name empty.
std::string Normalized(std::string_view name)
{
    std::string text = LowerCase(name);
    TrimEnd(text);
    const auto first = std::find_if_not(text.begin(), text.end(), IsSpace);
    text.erase(text.begin(), first);
    for (bool changed = true; changed;) {
        changed = false;
        if (EndsWith(text, "(midi)") && text.size() > 6) {
            text.resize(text.size() - 6);
            TrimEnd(text);
            changed = true;
        }
        std::size_t end = text.size();
        while (end > 0 && text[end - 1] >= '0' && text[end - 1] <= '9')
            --end;
        if (end < text.size()) {
            while (end > 0 && (IsSpace(text[end - 1]) || text[end - 1] == '-' || text[end - 1] == '_' ||
                               text[end - 1] == '#' || text[end - 1] == ':'))
                --end;
            if (end > 0) {
                text.resize(end);
                changed = true;
            }
        }
    }
    return text;
}

const std::unordered_set<std::string>& Placeholders()
{
    static const std::unordered_set<std::string> all = [] {
        std::unordered_set<std::string> names;
        for (std::string_view name : SequencerPlaceholders)
            names.insert(Normalized(name));
        for (std::string_view name : InstrumentWords)
            names.insert(Normalized(name));
        for (int program = 0; program < GeneralMidiPrograms; ++program)
            names.insert(Normalized(GeneralMidiProgramName(program)));
        return names;
    }();
    return all;
}

const std::unordered_set<std::string>& SequencerNames()
{
    static const std::unordered_set<std::string> all = [] {
        std::unordered_set<std::string> names;
        for (std::string_view name : SequencerPlaceholders)
            names.insert(Normalized(name));
        return names;
    }();
    return all;
}

} // namespace

bool IsPlaceholderTrackName(std::string_view name)
{
    const std::string normalized = Normalized(name);
    return normalized.empty() || Placeholders().count(normalized) > 0;
}

bool IsSequencerPlaceholderName(std::string_view name)
{
    const std::string normalized = Normalized(name);
    return normalized.empty() || SequencerNames().count(normalized) > 0;
}

} // namespace quenbrook
