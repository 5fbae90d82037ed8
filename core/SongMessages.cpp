#include "SongMessages.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <regex>

namespace quenbrook {
namespace {

constexpr const char* Context = "SongMessages";

// One kind of message: its key, the English the engine writes (a regular expression over the whole text
// when it has variable parts, whose groups are its arguments in order) and the wording translators see, in
// which the groups are %1, %2... and the counted one, if any, %n.
struct Entry
{
    const char* key;
    const char* wording;
    const char* pattern = nullptr; // null: the text is the wording itself
    int countGroup = 0;            // the group that is a count (1-based), 0 for none
};

// Matched in this order: where one text begins as another does, the longer one comes first.
const Entry Entries[] = {
    // The MIDI reader: files that are no songs.
    {"not-midi", QT_TRANSLATE_NOOP("SongMessages", "not a MIDI file")},
    {"not-midi-riff", QT_TRANSLATE_NOOP("SongMessages", "not a MIDI file (a RIFF file of another kind)")},
    {"empty-file", QT_TRANSLATE_NOOP("SongMessages", "the file is empty")},
    {"folder", QT_TRANSLATE_NOOP("SongMessages", "this is a folder, not a MIDI file")},
    {"not-regular-file",
     QT_TRANSLATE_NOOP("SongMessages",
                       "this is not a regular file (a pipe, socket or device), not a MIDI file")},
    {"too-large", QT_TRANSLATE_NOOP("SongMessages", "the file is too large for a MIDI file")},
    {"unreadable", QT_TRANSLATE_NOOP("SongMessages", "the file cannot be read (%1)"),
     R"(the file cannot be read \((.+)\))"},
    {"header-cut-short", QT_TRANSLATE_NOOP("SongMessages", "the MIDI header is cut short")},
    {"header-too-short", QT_TRANSLATE_NOOP("SongMessages", "the MIDI header is too short")},
    {"format-unsupported", QT_TRANSLATE_NOOP("SongMessages", "the MIDI format %1 is not supported"),
     R"(the MIDI format (\d+) is not supported)"},
    {"no-track", QT_TRANSLATE_NOOP("SongMessages", "the file holds no track (its header declares none)")},
    {"no-track", QT_TRANSLATE_NOOP("SongMessages", "the file holds no track")},
    {"rmid-without-midi", QT_TRANSLATE_NOOP("SongMessages", "the RMID file holds no MIDI data")},
    {"time-division-zero", QT_TRANSLATE_NOOP("SongMessages", "the time division is 0")},
    {"no-events", QT_TRANSLATE_NOOP("SongMessages", "no track holds any event")},
    {"too-much-sysex", QT_TRANSLATE_NOOP("SongMessages", "the file holds too much system-exclusive data")},
    // Damage the reader went past (warnings) or that left nothing to play (a failure).
    {"track-damaged",
     QT_TRANSLATE_NOOP("SongMessages",
                       "track %1 is damaged at byte %2: %3; the rest of the track is skipped"),
     R"(track (\d+) is damaged at byte (\d+): (.+); the rest of the track is skipped)"},
    {"track-damaged", QT_TRANSLATE_NOOP("SongMessages", "track %1 is damaged at byte %2: %3"),
     R"(track (\d+) is damaged at byte (\d+): (.+))"},
    {"damage-status-expected",
     QT_TRANSLATE_NOOP("SongMessages", "a data byte where a status byte was expected")},
    {"damage-missing-data", QT_TRANSLATE_NOOP("SongMessages", "a channel message is missing data bytes")},
    {"damage-long-number", QT_TRANSLATE_NOOP("SongMessages", "a variable-length number longer than 4 bytes")},
    {"track-cut-short",
     QT_TRANSLATE_NOOP("SongMessages",
                       "track %1 ends in the middle of the event at byte %2; that event is skipped"),
     R"(track (\d+) ends in the middle of the event at byte (\d+); that event is skipped)"},
    {"stray-system-message",
     QT_TRANSLATE_NOOP(
         "SongMessages",
         "track %1 holds the system message %2 at byte %3, which has no place in a file; it is skipped"),
     R"(track (\d+) holds the system message (\S+) at byte (\d+), which has no place in a file; it is skipped)"},
    {"damage-event-dropped",
     QT_TRANSLATE_NOOP("SongMessages",
                       "track %1: the event at byte %2 would play %3 after the rest of the song, "
                       "just before the damage; it is dropped with it"),
     R"(track (\d+): the event at byte (\d+) would play (.+) after the rest of the song, just before the damage; it is dropped with it)"},
    {"damage-track-runs-on",
     QT_TRANSLATE_NOOP("SongMessages",
                       "track %1 runs on %2 past the rest of the song before its damage; its %3 "
                       "events more than a minute past the rest are dropped with it"),
     R"(track (\d+) runs on (.+) past the rest of the song before its damage; its (\d+) events more than a minute past the rest are dropped with it)"},
    {"damage-out-of-step",
     QT_TRANSLATE_NOOP(
         "SongMessages",
         "track %1 runs on %2 without a status byte from byte %3 to its damage, as a track read out of "
         "step does; its %4 events more than a minute past that byte are dropped with it"),
     R"(track (\d+) runs on (.+) without a status byte from byte (\d+) to its damage, as a track read out of step does; its (\d+) events more than a minute past that byte are dropped with it)"},
    {"damage-absurd-delta",
     QT_TRANSLATE_NOOP("SongMessages",
                       "track %1 holds a delta time that would put its next sound %2 after the "
                       "rest of the song; read as damage, the rest of the track is skipped"),
     R"(track (\d+) holds a delta time that would put its next sound (.+) after the rest of the song; read as damage, the rest of the track is skipped)"},
    {"more-skipped-messages", QT_TRANSLATE_N_NOOP("SongMessages", "and %n more skipped messages"),
     R"(and (\d+) more skipped messages)", 1},
    // What the song holds.
    {"no-notes", QT_TRANSLATE_NOOP("SongMessages", "the song has no notes; the MP3 is silent")},
    {"rmid-dls",
     QT_TRANSLATE_NOOP("SongMessages", "the RMID file carries a DLS instrument bank, which cannot be "
                                       "played; the SoundFont renders the song")},
    {"silent-notes", QT_TRANSLATE_N_NOOP("SongMessages", "%n notes have no sound in this SoundFont: %1"),
     R"((\d+) notes? (?:has|have) no sound in this SoundFont: (.+))", 1},
    {"silence-shortened", QT_TRANSLATE_NOOP("SongMessages", "a silence of %1 at %2 is shortened to %3"),
     R"(a silence of (.+) at (\S+) is shortened to (.+))"},
    {"more-silences-shortened", QT_TRANSLATE_N_NOOP("SongMessages", "and %n more silences shortened"),
     R"(and (\d+) more silences shortened)", 1},
    // Game-music loops.
    {"no-loop-marks", QT_TRANSLATE_NOOP("SongMessages", "the song marks no loop; it plays once, as written")},
    {"loop-too-short",
     QT_TRANSLATE_NOOP("SongMessages",
                       "the song's loop (%1) is shorter than 50 ms; it plays once, as written"),
     R"(the song's loop \((.+)\) is shorter than 50 ms; it plays once, as written)"},
    {"loop-too-long",
     QT_TRANSLATE_NOOP("SongMessages",
                       "the song's loop played so often would make it too long; it plays once, "
                       "as written")},
    {"loop-silences-shortened",
     QT_TRANSLATE_NOOP("SongMessages", "with its loop repeated the song would last %1; its silences are "
                                       "shortened as any song's are, to about %2 in all"),
     R"(with its loop repeated the song would last (.+); its silences are shortened as any song's are, to about (.+) in all)"},
    // Writing the MP3.
    {"destination-exists", QT_TRANSLATE_NOOP("SongMessages", "%1 exists; nothing is written over it"),
     R"((.+) exists; nothing is written over it)"},
    {"cannot-create-destination", QT_TRANSLATE_NOOP("SongMessages", "cannot create \"%1\": %2"),
     R"re(cannot create "(.+)": (.+))re"},
    {"encoder-left-no-file", QT_TRANSLATE_NOOP("SongMessages", "the encoder finished but left no MP3 file")},
    {"encoder-left-empty-file",
     QT_TRANSLATE_NOOP("SongMessages", "the encoder finished but the MP3 file is empty")},
    {"encoder-stopped", QT_TRANSLATE_NOOP("SongMessages", "the encoder stopped before the end of the audio")},
    {"unfinished", QT_TRANSLATE_NOOP("SongMessages", "the conversion did not reach the end of the song")},
    {"timeout", QT_TRANSLATE_NOOP("SongMessages", "took longer than %1 s (--timeout)"),
     R"(took longer than (\S+) s \(--timeout\))"},
    {"no-tags", QT_TRANSLATE_NOOP("SongMessages", "the MP3 has no tags: %1"), R"(the MP3 has no tags: (.+))"},
    {"no-tags", QT_TRANSLATE_NOOP("SongMessages", "the file has no tags: %1"),
     R"(the file has no tags: (.+))"},
    {"no-lyrics-file", QT_TRANSLATE_NOOP("SongMessages", "no lyrics file: %1"), R"(no lyrics file: (.+))"},
    {"no-replaygain", QT_TRANSLATE_NOOP("SongMessages", "the MP3 has no ReplayGain: %1"),
     R"(the MP3 has no ReplayGain: (.+))"},
    {"replaygain-peak-before-encoding",
     QT_TRANSLATE_NOOP("SongMessages", "the ReplayGain peak is that of the audio before encoding: %1"),
     R"(the ReplayGain peak is that of the audio before encoding: (.+))"},
    {"true-peak-over", QT_TRANSLATE_NOOP("SongMessages", "the MP3's true peak stays %1 dB above -1 dBTP: %2"),
     R"(the MP3's true peak stays (\S+) dB above -1 dBTP: (.+))"},
    {"true-peak-over", QT_TRANSLATE_NOOP("SongMessages", "the MP3's true peak stays %1 dB above -1 dBTP"),
     R"(the MP3's true peak stays (\S+) dB above -1 dBTP)"},
    {"true-peak-over", QT_TRANSLATE_NOOP("SongMessages", "the file's true peak stays %1 dB above -1 dBTP"),
     R"(the file's true peak stays (\S+) dB above -1 dBTP)"},
    {"encoded-again", QT_TRANSLATE_NOOP("SongMessages", "encoded again at its exact level: %1"),
     R"(encoded again at its exact level: (.+))"},
    {"below-album-gain",
     QT_TRANSLATE_NOOP("SongMessages",
                       "%1 dB below its album's gain: encoding lifted its true peak %2 dB past "
                       "-1 dBTP"),
     R"((\S+) dB below its album's gain: encoding lifted its true peak (\S+) dB past -1 dBTP)"},
    // Options that let a refused song through.
    {"refused-sidecar-soundfont", QT_TRANSLATE_NOOP("SongMessages", "%1 (--no-sidecar ignores it)"),
     R"((.+) \(--no-sidecar ignores it\))"},
    {"refused-embedded-soundfont", QT_TRANSLATE_NOOP("SongMessages", "%1 (--no-embedded ignores it)"),
     R"((.+) \(--no-embedded ignores it\))"},
    // The converter's own reasons for its report.
    {"already-converted", QT_TRANSLATE_NOOP("SongMessages", "already converted")},
    {"stopped-while-converting", QT_TRANSLATE_NOOP("SongMessages", "the run was stopped while converting")},
    {"stopped-before-start",
     QT_TRANSLATE_NOOP("SongMessages", "the run was stopped before this file started")},
};

struct Match
{
    const Entry* entry = nullptr;
    std::vector<std::string> groups;
};

std::optional<Match> Find(const std::string& english)
{
    // Compiled once, in the order of the table.
    static const std::vector<std::optional<std::regex>> patterns = [] {
        std::vector<std::optional<std::regex>> compiled;
        for (const Entry& entry : Entries)
            compiled.push_back(entry.pattern == nullptr
                                   ? std::nullopt
                                   : std::optional<std::regex>(std::regex(entry.pattern)));
        return compiled;
    }();
    for (std::size_t i = 0; i < std::size(Entries); ++i) {
        const Entry& entry = Entries[i];
        if (!patterns[i]) {
            if (english == entry.wording)
                return Match{&entry, {}};
            continue;
        }
        std::smatch found;
        if (!std::regex_match(english, found, *patterns[i]))
            continue;
        Match match{&entry, {}};
        for (std::size_t group = 1; group < found.size(); ++group)
            match.groups.push_back(found[group].str());
        return match;
    }
    return std::nullopt;
}

} // namespace

std::string SongMessageKey(const std::string& english)
{
    const std::optional<Match> match = Find(english);
    return match ? match->entry->key : "other";
}

std::string SongMessageForPerson(const std::string& english)
{
    const std::optional<Match> match = Find(english);
    if (!match)
        return english;
    const Entry& entry = *match->entry;
    int count = -1;
    bool partsTranslated = false;
    std::vector<std::string> args;
    for (std::size_t group = 0; group < match->groups.size(); ++group) {
        if (static_cast<int>(group) + 1 == entry.countGroup) {
            long long value = 0;
            const std::string& digits = match->groups[group];
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
            count = static_cast<int>(std::min<long long>(value, std::numeric_limits<int>::max()));
        } else {
            // A part may be a message of its own: the damage a track met, what a tag writer said.
            args.push_back(SongMessageForPerson(match->groups[group]));
            partsTranslated = partsTranslated || args.back() != match->groups[group];
        }
    }
    const QString translated = QCoreApplication::translate(Context, entry.wording, nullptr, count);
    QString untranslated = QString::fromUtf8(entry.wording);
    if (count >= 0)
        untranslated.replace(QStringLiteral("%n"), QString::number(count));
    // Without a translation the engine's own words stay, whose English forms agree with their numbers.
    if (translated == untranslated && !partsTranslated)
        return english;
    const std::vector<std::string_view> parts(args.begin(), args.end());
    return FillArguments(translated.toStdString(), parts);
}

std::string FillArguments(std::string_view text, const std::vector<std::string_view>& args)
{
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const int number = at + 1 < text.size() ? text[at + 1] - '0' : 0;
        if (text[at] == '%' && number >= 1 && static_cast<std::size_t>(number) <= args.size()) {
            filled += args[static_cast<std::size_t>(number - 1)];
            ++at;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

} // namespace quenbrook
