#include "PlaceholderNames.h"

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

// The 128 General MIDI program names, a family of eight a line (or two).
// clang-format off
constexpr std::string_view GeneralMidiNames[] = {
    "Acoustic Grand Piano", "Bright Acoustic Piano", "Electric Grand Piano", "Honky-tonk Piano",
        "Electric Piano 1", "Electric Piano 2", "Harpsichord", "Clavinet",
    "Celesta", "Glockenspiel", "Music Box", "Vibraphone", "Marimba", "Xylophone", "Tubular Bells", "Dulcimer",
    "Drawbar Organ", "Percussive Organ", "Rock Organ", "Church Organ",
        "Reed Organ", "Accordion", "Harmonica", "Tango Accordion",
    "Acoustic Guitar (nylon)", "Acoustic Guitar (steel)", "Electric Guitar (jazz)", "Electric Guitar (clean)",
        "Electric Guitar (muted)", "Overdriven Guitar", "Distortion Guitar", "Guitar Harmonics",
    "Acoustic Bass", "Electric Bass (finger)", "Electric Bass (pick)", "Fretless Bass",
        "Slap Bass 1", "Slap Bass 2", "Synth Bass 1", "Synth Bass 2",
    "Violin", "Viola", "Cello", "Contrabass",
        "Tremolo Strings", "Pizzicato Strings", "Orchestral Harp", "Timpani",
    "String Ensemble 1", "String Ensemble 2", "Synth Strings 1", "Synth Strings 2",
        "Choir Aahs", "Voice Oohs", "Synth Voice", "Orchestra Hit",
    "Trumpet", "Trombone", "Tuba", "Muted Trumpet",
        "French Horn", "Brass Section", "Synth Brass 1", "Synth Brass 2",
    "Soprano Sax", "Alto Sax", "Tenor Sax", "Baritone Sax", "Oboe", "English Horn", "Bassoon", "Clarinet",
    "Piccolo", "Flute", "Recorder", "Pan Flute", "Blown Bottle", "Shakuhachi", "Whistle", "Ocarina",
    "Lead 1 (square)", "Lead 2 (sawtooth)", "Lead 3 (calliope)", "Lead 4 (chiff)",
        "Lead 5 (charang)", "Lead 6 (voice)", "Lead 7 (fifths)", "Lead 8 (bass + lead)",
    "Pad 1 (new age)", "Pad 2 (warm)", "Pad 3 (polysynth)", "Pad 4 (choir)",
        "Pad 5 (bowed)", "Pad 6 (metallic)", "Pad 7 (halo)", "Pad 8 (sweep)",
    "FX 1 (rain)", "FX 2 (soundtrack)", "FX 3 (crystal)", "FX 4 (atmosphere)",
        "FX 5 (brightness)", "FX 6 (goblins)", "FX 7 (echoes)", "FX 8 (sci-fi)",
    "Sitar", "Banjo", "Shamisen", "Koto", "Kalimba", "Bag pipe", "Fiddle", "Shanai",
    "Tinkle Bell", "Agogo", "Steel Drums", "Woodblock",
        "Taiko Drum", "Melodic Tom", "Synth Drum", "Reverse Cymbal",
    "Guitar Fret Noise", "Breath Noise", "Seashore", "Bird Tweet",
        "Telephone Ring", "Helicopter", "Applause", "Gunshot",
};
// clang-format on
static_assert(std::size(GeneralMidiNames) == 128);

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
        for (std::string_view name : GeneralMidiNames)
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

} // namespace quenbrook
