#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace quenbrook::cli {

// A report file that cannot be summarized: the message names the file, the line and the reason.
class ReportError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// The exact bytes of a name a report line gives as `field` ("source", "destination"), from `field`_hex where
// the name is not UTF-8; empty when there is none.
std::string ReportedName(const nlohmann::json& line, const std::string& field);

// Every line about one source over all the report files read, in order. A retried shard adds lines to the
// same report, so a source may have several: cancelled by a stop, converted by the next attempt, skipped by
// every later one. The last line is its final state.
struct SongHistory
{
    std::string source;                   // its exact bytes (from "source_hex" where the name is not UTF-8)
    nlohmann::json last;                  // the last line, as it was written
    std::vector<std::string> statuses;    // of every line, in order
    std::vector<std::string> earlierMp3s; // MP3s earlier attempts converted it to, not the final one
};

// The histories of every source named in `paths` (read in that order; "-" is standard input), in the order
// each source first appears. Throws ReportError for a file that cannot be read, a line that is not a JSON
// object (a line cut short by a full disk, say) or one without a source or a known status: a summary that
// passed over a line could call a song done whose last attempt failed.
std::vector<SongHistory> ReadReportHistories(const std::vector<std::string>& paths);

} // namespace quenbrook::cli
