/*
 * Reads JSON-lines reports of earlier runs and gathers them into one SongHistory per source, in
 * the order each source first appears across the files. Every line that is not blank must be an
 * object with a source and a known status; otherwise reading stops with a ReportError that names
 * the file and line. For each source it keeps every status in order, its last line whole, and the
 * converted destinations other than the final one.
 */
#include "ReportHistory.h"

#include "EscapedName.h"
#include "UserText.h"

#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <unordered_map>

namespace quenbrook::cli {
namespace {

using Json = nlohmann::json;

bool KnownStatus(const std::string& status)
{
    return status == "converted" || status == "skipped" || status == "failed" || status == "cancelled";
}

std::string Where(const std::string& path, std::size_t lineNumber)
{
    // "-" stands for standard input, both when reading and in messages.
    return EscapedName(path == "-" ? "(standard input)" : path) + ":" + std::to_string(lineNumber);
}

} // namespace

// Hex digits that do not pair up are taken as the readable name instead.
std::string ReportedName(const nlohmann::json& line, const std::string& field)
{
    // A "<field>_hex" string, when present and well formed, wins over the plain field. It carries
    // the name as raw bytes, two hex digits per byte in either case, so "41" gives "A".
    const auto hex = line.find(field + "_hex");
    if (hex != line.end() && hex->is_string()) {
        const std::string& digits = hex->get_ref<const std::string&>();
        const auto nibble = [](char digit) {
            return digit >= '0' && digit <= '9'   ? digit - '0'
                   : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                   : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                  : -1;
        };
        std::string bytes;
        bool valid = digits.size() % 2 == 0;
        for (std::size_t at = 0; valid && at < digits.size(); at += 2) {
            valid = nibble(digits[at]) >= 0 && nibble(digits[at + 1]) >= 0;
            // A bad pair still appends a byte, but `valid` turns false and the loop stops. The
            // partial bytes are then discarded and the plain field is used instead.
            bytes += static_cast<char>(nibble(digits[at]) * 16 + nibble(digits[at + 1]));
        }
        if (valid)
            return bytes;
    }
    const auto name = line.find(field);
    // A missing or non-string field gives an empty name. The caller reads that as no source, or no
    // destination.
    return name != line.end() && name->is_string() ? name->get<std::string>() : std::string();
}

std::vector<SongHistory> ReadReportHistories(const std::vector<std::string>& paths)
{
    std::vector<SongHistory> songs;
    std::unordered_map<std::string, std::size_t> indexOf;
    for (const std::string& path : paths) {
        std::ifstream file;
        if (path != "-") {
            file.open(path, std::ios::binary);
            if (!file)
                throw ReportError(
                    UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "cannot read the report \"%1\": %2"),
                             {EscapedName(path), std::strerror(errno)}));
        }
        std::istream& in = path == "-" ? std::cin : file;
        std::size_t lineNumber = 0;
        for (std::string text; std::getline(in, text);) {
            ++lineNumber;
            // Lines holding only spaces, tabs or carriage returns are skipped; the carriage return
            // covers reports with CRLF line ends.
            if (std::all_of(text.begin(), text.end(),
                            [](char c) { return c == ' ' || c == '\t' || c == '\r'; }))
                continue;
            Json line;
            try {
                line = Json::parse(text);
            } catch (const Json::parse_error& error) {
                throw ReportError(
                    UserText(QT_TRANSLATE_NOOP(
                                 "quenbrook-convert",
                                 "%1: not a whole JSON line (it breaks off at byte %2); a run stopped by "
                                 "a full disk leaves such a line: remove it and summarize again"),
                             {Where(path, lineNumber), std::to_string(error.byte)}));
            }
            // A line that parses but is not an object, such as a number or an array, gets an empty
            // source and fails the check below.
            const std::string source = line.is_object() ? ReportedName(line, "source") : std::string();
            const auto status = line.is_object() ? line.find("status") : line.end();
            if (source.empty() || status == line.end() || !status->is_string() ||
                !KnownStatus(status->get<std::string>()))
                throw ReportError(UserText(
                    QT_TRANSLATE_NOOP("quenbrook-convert",
                                      "%1: not a report line (it needs a \"source\" and a \"status\" of "
                                      "converted, skipped, failed or cancelled)"),
                    {Where(path, lineNumber)}));

            // The first line naming a source fixes its place in `songs`. Later lines for that
            // source, in this file or a later one, add to the same entry.
            const auto [known, isNew] = indexOf.emplace(source, songs.size());
            if (isNew)
                songs.push_back(SongHistory{source, {}, {}, {}});
            SongHistory& song = songs[known->second];
            const std::string destination = ReportedName(line, "destination");
            // Each converted destination is recorded once, in the order it was first seen.
            if (status->get<std::string>() == "converted" && !destination.empty() &&
                std::find(song.earlierMp3s.begin(), song.earlierMp3s.end(), destination) ==
                    song.earlierMp3s.end())
                song.earlierMp3s.push_back(destination);
            song.statuses.push_back(status->get<std::string>());
            // Each line replaces `last`, so the order of `paths` decides which line counts as a
            // source's last.
            song.last = std::move(line);
        }
        // bad() tells a failed read apart from a plain end of file. The message then quotes
        // errno's text.
        if (in.bad())
            throw ReportError(
                UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "cannot read the report \"%1\": %2"),
                         {EscapedName(path), std::strerror(errno)}));
    }
    // Every MP3 a song was converted to but the one its last line names is left over from an earlier attempt
    // (the source changed since, or an attempt's MP3 was passed over as cut short).
    for (SongHistory& song : songs) {
        // Example: a song converted to a.mp3 and later to a(2).mp3 has a last line naming
        // a(2).mp3, so only a.mp3 stays in earlierMp3s. When the last line names no destination,
        // `final` is empty and nothing is removed.
        const std::string final = ReportedName(song.last, "destination");
        song.earlierMp3s.erase(std::remove(song.earlierMp3s.begin(), song.earlierMp3s.end(), final),
                               song.earlierMp3s.end());
    }
    return songs;
}

} // namespace quenbrook::cli
