#pragma once

#include "BatchJob.h"

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>

namespace quenbrook::cli {

// The --report file: one JSON object a line (JSON Lines) per file, written in one write() as the file
// ends, so that the report is valid at every moment and a killed run leaves only whole lines. A report
// file that exists is added to, never overwritten: a retried task keeps the record of its first attempt.
// A line a full disk cut short stays as it is, and the next run's lines start on a fresh line after it.
//
// Names are bytes; JSON carries only Unicode. A name that is valid UTF-8 is written as it is (quotes and
// control characters escaped by JSON's own rules); one that is not is written with U+FFFD for each bad
// byte, and its exact bytes go into a second field, "<field>_hex", as hexadecimal digits.
// Where a run's MP3s were made, on every line: the SoundFont as given and as it resolved (links followed:
// default-GM.sf2 is whichever font the node's alternatives point at), its size and modification time, and
// the host. Shards of one collection run on many nodes; these tell apart the songs a node with another
// SoundFont rendered, without reading the font a second time to hash it.
struct RunOrigin
{
    std::string soundFont;     // as given or looked up
    std::string soundFontPath; // its real path; as given when it cannot be resolved
    std::optional<std::uint64_t> soundFontBytes;
    std::string soundFontModified; // UTC, ISO 8601 to the second; empty when unknown
    std::string host;
};

RunOrigin DescribeRun(const std::string& soundFont);

class RunReport
{
  public:
    // "-" is standard output. Throws std::runtime_error when the file cannot be opened.
    RunReport(const std::string& path, RunOrigin origin);
    ~RunReport();
    RunReport(const RunReport&) = delete;
    RunReport& operator=(const RunReport&) = delete;

    // The line of a job that has ended (converted, skipped, failed or cancelled). Safe from any thread.
    // False when the line could not be written; Error() says why.
    bool Add(const BatchJob& job);
    // The line of a job that a stopped run never started.
    bool AddNotStarted(const BatchJob& job);
    const std::string& Error() const { return error_; }

  private:
    bool WriteLine(const std::string& line);

    int fd_ = -1;
    bool ownsFd_ = false;
    bool startsMidLine_ = false; // the file ends in a cut line: the first line written starts with a break
    RunOrigin origin_;
    std::mutex lock_;
    std::string error_;
};

// The report line of `job`, without its line break.
std::string ReportLine(const BatchJob& job, const RunOrigin& origin, const char* status,
                       const std::string& reason);

} // namespace quenbrook::cli
