/*
 * Summarize walks the SongHistory list, takes each song's final status from the last entry of its
 * statuses, and counts songs by that status and by how their earlier lines went. It groups
 * converted songs by the SoundFont their last line names and adds up their CPU and audio seconds,
 * then moves the histories into the summary. SummaryText and SummaryJson only read that
 * ReportSummary: the first writes one line a song followed by translated totals and warnings, the
 * second a single JSON object. Every SongHistory must hold at least one status, since
 * statuses.back() is read without a check.
 */
#include "ReportSummary.h"

#include "EscapedName.h"
#include "UserText.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdio>

namespace quenbrook::cli {
namespace {

using Json = nlohmann::json;

// The one test of "done" used by the counts: "converted" and "skipped" are done, while "failed",
// "cancelled" and any other string are not.
bool IsDone(const std::string& status)
{
    return status == "converted" || status == "skipped";
}

// A missing key and a key holding a non-string, such as the null written for an absent reason,
// both read as an empty string.
std::string Field(const Json& line, const char* name)
{
    const auto value = line.find(name);
    return value != line.end() && value->is_string() ? value->get<std::string>() : std::string();
}

// A missing or null number reads as 0.0, so a converted line without "cpu_seconds" adds nothing to
// the totals instead of throwing.
double Number(const Json& line, const char* name)
{
    const auto value = line.find(name);
    return value != line.end() && value->is_number() ? value->get<double>() : 0.0;
}

// Fixed-point text with `digits` decimals: Decimal(12.345, 1) gives "12.3".
std::string Decimal(double value, int digits)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

// The SoundFont a converted song was rendered with, as far as its line says (reports of earlier versions
// name only the path given).
Json SoundFontOf(const Json& line)
{
    // Prefers the resolved "soundfont_path" and falls back to "soundfont" when it is missing or
    // empty. A missing size or time becomes null, so lines that lack them still group with one
    // another.
    const std::string real = Field(line, "soundfont_path");
    const auto bytes = line.find("soundfont_bytes");
    const auto modified = line.find("soundfont_mtime");
    return Json{{"path", real.empty() ? Field(line, "soundfont") : real},
                {"bytes", bytes != line.end() ? *bytes : Json(nullptr)},
                {"mtime", modified != line.end() ? *modified : Json(nullptr)}};
}

// Linear search for an entry with equal path, bytes and mtime (null equals null). A match gains a
// song and, once, the line's host; otherwise a new entry starts with one song, so entries stay in
// the order of their first converted song. Example: two songs rendered on hosts a and b with the
// same font give one entry with songs 2 and hosts [a, b]; the same path with another mtime gives a
// second entry.
void CountSoundFont(Json& soundFonts, const Json& line)
{
    const Json font = SoundFontOf(line);
    const std::string host = Field(line, "host");
    for (Json& known : soundFonts)
        if (known["path"] == font["path"] && known["bytes"] == font["bytes"] &&
            known["mtime"] == font["mtime"]) {
            known["songs"] = known["songs"].get<int>() + 1;
            if (!host.empty() &&
                std::find(known["hosts"].begin(), known["hosts"].end(), host) == known["hosts"].end())
                known["hosts"].push_back(host);
            return;
        }
    Json entry = font;
    entry["songs"] = 1;
    entry["hosts"] = host.empty() ? Json::array() : Json::array({host});
    soundFonts.push_back(entry);
}

} // namespace

// Takes the histories by value so a caller can move them in; they are moved into the summary only
// after the loop, which reads them by reference.
ReportSummary Summarize(std::vector<SongHistory> songs)
{
    ReportSummary summary;
    for (const SongHistory& song : songs) {
        const std::string& status = song.statuses.back();
        summary.converted += status == "converted";
        summary.skipped += status == "skipped";
        summary.failed += status == "failed";
        summary.cancelled += status == "cancelled";
        bool wasCancelled = false, notDoneBefore = false;
        // Looks at every status but the last. Example: ["cancelled", "converted", "skipped"] ends
        // skipped; an earlier line was cancelled and not done, so interrupted, interruptedFinished
        // and retried each gain one. ["converted", "skipped"] adds to none of them.
        for (std::size_t i = 0; i + 1 < song.statuses.size(); ++i) {
            wasCancelled |= song.statuses[i] == "cancelled";
            notDoneBefore |= !IsDone(song.statuses[i]);
        }
        // A song whose last line is cancelled is interrupted too, but it never counts as finished.
        wasCancelled |= status == "cancelled";
        summary.interrupted += wasCancelled;
        summary.interruptedFinished += wasCancelled && IsDone(status);
        summary.retried += notDoneBefore && IsDone(status);
        // Only songs converted in the end feed the SoundFont groups and the seconds, and only from
        // their last line; a song converted earlier and then skipped adds nothing.
        if (status == "converted") {
            CountSoundFont(summary.soundFonts, song.last);
            summary.cpuSeconds += Number(song.last, "cpu_seconds");
            summary.audioSeconds += Number(song.last, "audio_seconds");
        }
    }
    summary.songs = std::move(songs);
    return summary;
}

std::string SummaryText(const ReportSummary& summary)
{
    std::string text;
    for (const SongHistory& song : summary.songs) {
        const std::string status = song.statuses.back();
        // Pads the status to a column of 10: "converted" gets one space, "failed" four, and a
        // status of 10 or more characters a single space.
        text +=
            status + std::string(status.size() < 10 ? 10 - status.size() : 1, ' ') + EscapedName(song.source);
        // Taken from the last line, so it uses the exact bytes of "destination_hex" when the line
        // has them.
        const std::string destination = ReportedName(song.last, "destination");
        const std::string reason = Field(song.last, "reason");
        // A done song with a destination shows the MP3 even when its line also has a reason;
        // otherwise the reason, if any, follows, and a line with neither shows only status and
        // source.
        if (IsDone(status) && !destination.empty())
            text += " -> " + EscapedName(destination);
        else if (!reason.empty())
            text += ": " + reason;
        text += "\n";
    }
    // The blank line separates the song list from the totals only when there is a list.
    if (!summary.songs.empty())
        text += "\n";
    text += UserText(QT_TRANSLATE_NOOP(
                         "quenbrook-convert",
                         "songs: %1; done: %2 (converted %3, skipped %4); failed: %5; cancelled: %6"),
                     {std::to_string(summary.songs.size()), std::to_string(summary.Done()),
                      std::to_string(summary.converted), std::to_string(summary.skipped),
                      std::to_string(summary.failed), std::to_string(summary.cancelled)}) +
            "\n";
    // The last figure is the songs whose final status is still cancelled.
    if (summary.interrupted > 0)
        text += UserText(
                    QT_TRANSLATE_NOOP("quenbrook-convert",
                                      "songs a stop cancelled: %1; finished by a later attempt: %2; still to "
                                      "convert: %3"),
                    {std::to_string(summary.interrupted), std::to_string(summary.interruptedFinished),
                     std::to_string(summary.cancelled)}) +
                "\n";
    if (summary.retried > 0)
        text +=
            UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "songs done after an attempt that was not: %1"),
                     {std::to_string(summary.retried)}) +
            "\n";
    // One line for each MP3 an earlier attempt left, naming its source and the destination of the
    // song's last line.
    for (const SongHistory& song : summary.songs)
        for (const std::string& mp3 : song.earlierMp3s)
            text += UserText(QT_TRANSLATE_NOOP("quenbrook-convert",
                                               "left by an earlier attempt: %1 (of %2, now %3)"),
                             {EscapedName(mp3), EscapedName(song.source),
                              EscapedName(ReportedName(song.last, "destination"))}) +
                    "\n";
    // Warns only when the converted songs fall into more than one (path, bytes, mtime) group; one
    // group prints nothing about SoundFonts.
    if (summary.soundFonts.size() > 1)
        text += UserText(QT_TRANSLATE_NOOP("quenbrook-convert",
                                           "warning: the converted songs were rendered with %1 different "
                                           "SoundFonts:"),
                         {std::to_string(summary.soundFonts.size())}) +
                "\n";
    // Size and time are left out of a font's line when they are null.
    if (summary.soundFonts.size() > 1)
        for (const Json& font : summary.soundFonts)
            text += "  " + EscapedName(font["path"].get<std::string>()) + " (" +
                    (font["bytes"].is_number() ? font["bytes"].dump() + " bytes, " : std::string()) +
                    (font["mtime"].is_string() ? font["mtime"].get<std::string>() + ", " : std::string()) +
                    UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "songs: %1"),
                             {std::to_string(font["songs"].get<int>())}) +
                    ")\n";
    // The guard keeps the division by `converted` from being by zero; 90 CPU seconds over 40
    // converted songs prints "2.25".
    if (summary.converted > 0)
        text += UserText(QT_TRANSLATE_NOOP("quenbrook-convert",
                                           "CPU: %1 s for %2 s of audio, %3 s a converted song"),
                         {Decimal(summary.cpuSeconds, 1), Decimal(summary.audioSeconds, 1),
                          Decimal(summary.cpuSeconds / summary.converted, 2)}) +
                "\n";
    return text;
}

// Each song entry is a copy of its last line with "history" and "earlier_mp3s" added, replacing
// any keys of those names.
std::string SummaryJson(const ReportSummary& summary)
{
    Json songs = Json::array();
    for (const SongHistory& song : summary.songs) {
        Json entry = song.last;
        entry["history"] = song.statuses;
        entry["earlier_mp3s"] = Json::array();
        for (const std::string& mp3 : song.earlierMp3s)
            entry["earlier_mp3s"].push_back(mp3);
        songs.push_back(std::move(entry));
    }
    const Json summaryJson{
        {"songs", std::move(songs)},
        {"counts",
         {{"songs", summary.songs.size()},
          {"done", summary.Done()},
          {"converted", summary.converted},
          {"skipped", summary.skipped},
          {"failed", summary.failed},
          {"cancelled", summary.cancelled}}},
        {"interrupted",
         {{"songs", summary.interrupted},
          {"finished_later", summary.interruptedFinished},
          {"still_cancelled", summary.cancelled}}},
        {"retried", summary.retried},
        {"soundfonts", summary.soundFonts},
        {"cpu_seconds", summary.cpuSeconds},
        {"audio_seconds", summary.audioSeconds},
    };
    // Names and reasons may hold bytes that are not UTF-8: the replace handler writes U+FFFD for
    // them instead of throwing, so exact bytes survive only in the "_hex" fields the last lines
    // carry.
    return summaryJson.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

} // namespace quenbrook::cli
