#pragma once

#include "ReportHistory.h"

#include <string>
#include <vector>

namespace quenbrook::cli {

// What many report files add up to (quenbrook-convert --summarize): each song's final state, the counts by
// status (done = converted + skipped), what interrupted attempts left (songs a stop cancelled, whether a
// later attempt finished them, MP3s an earlier attempt made that are not the final one), the SoundFonts the
// converted songs were rendered with, and the CPU time a song took, to size the next run by.
struct ReportSummary
{
    std::vector<SongHistory> songs;
    int converted = 0, skipped = 0, failed = 0, cancelled = 0;
    int interrupted = 0;         // songs with a cancelled line
    int interruptedFinished = 0; // ... done in the end
    int retried = 0;             // songs done in the end after an attempt that was not
    nlohmann::json soundFonts =
        nlohmann::json::array(); // {path, bytes, mtime, hosts, songs} of converted songs
    double cpuSeconds = 0;       // of the songs converted in the end, their last attempt
    double audioSeconds = 0;

    int Done() const { return converted + skipped; }
    bool AllDone() const { return Done() == static_cast<int>(songs.size()); }
};

ReportSummary Summarize(std::vector<SongHistory> songs);

// One line a song, "status  source -> MP3" or "status  source: reason", then the counts and the rest.
std::string SummaryText(const ReportSummary& summary);
// One JSON object: "songs" (each song's last line with its "history" of statuses and "earlier_mp3s"),
// "counts", "interrupted", "retried", "soundfonts", "cpu_seconds", "audio_seconds".
std::string SummaryJson(const ReportSummary& summary);

} // namespace quenbrook::cli
