/*
 * DescribeRun gathers once where a run's MP3s are made, ReportLine turns a finished BatchJob and
 * that origin into one compact JSON object, and RunReport appends such lines to a file or to
 * standard output. Add picks a status and reason from the job's state, AddNotStarted writes a
 * cancelled line for a job never begun, and both go through WriteLine, which holds a mutex so
 * lines written through one RunReport from several threads do not mix. The constructor checks
 * whether an existing file ends mid-line, so that the first line written begins with a break.
 */
#include "RunReport.h"

#include "AudioFormat.h"
#include "SongMessages.h"
#include "UserText.h"

#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace quenbrook::cli {
namespace {

using Json = nlohmann::json;

// The default strict handler makes dump() throw type_error on text that is not UTF-8; the dumped
// text itself is discarded.
bool IsUtf8(const std::string& text)
{
    try {
        (void)Json(text).dump();
        return true;
    } catch (const Json::type_error&) {
        return false;
    }
}

// Two lowercase digits a byte, high half first: a byte 0xFF becomes "ff".
std::string Hex(const std::string& bytes)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * bytes.size());
    for (const char byte : bytes) {
        hex += Digits[static_cast<unsigned char>(byte) >> 4];
        hex += Digits[static_cast<unsigned char>(byte) & 0x0F];
    }
    return hex;
}

// A name as a JSON string, and its exact bytes beside it when they are not UTF-8.
void PutName(Json& line, const std::string& field, const std::string& name)
{
    // The plain field is always written; when the line is dumped, bytes that are not UTF-8 turn
    // into U+FFFD, and the "_hex" field appears only then.
    line[field] = name;
    if (!IsUtf8(name))
        line[field + "_hex"] = Hex(name);
}

Json NumberOrNull(const std::optional<double>& value)
{
    return value ? Json(*value) : Json(nullptr);
}

// Interrupted is reported as "cancelled", and every state not listed here as "failed".
const char* StatusOf(BatchJob::State state)
{
    switch (state) {
    case BatchJob::State::Converted:
        return "converted";
    case BatchJob::State::Skipped:
        return "skipped";
    case BatchJob::State::Interrupted:
        return "cancelled";
    default:
        return "failed";
    }
}

// Returns an empty string when the time cannot be converted, which ReportLine writes as a null
// mtime.
std::string UtcTime(std::time_t time)
{
    std::tm parts{};
    char text[32] = "";
    if (gmtime_r(&time, &parts) == nullptr ||
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts) == 0)
        return {};
    return text;
}

} // namespace

// realpath with a null buffer returns memory to free(); when it fails, the path stays as given.
// stat follows links, so size and time are those of the font reached; when it fails, both stay
// unknown and are written as null.
RunOrigin DescribeRun(const std::string& soundFont)
{
    RunOrigin origin;
    origin.soundFont = soundFont;
    origin.soundFontPath = soundFont;
    if (char* resolved = realpath(soundFont.c_str(), nullptr)) {
        origin.soundFontPath = resolved;
        std::free(resolved);
    }
    struct stat info
    {
    };
    if (stat(soundFont.c_str(), &info) == 0) {
        origin.soundFontBytes = static_cast<std::uint64_t>(info.st_size);
        origin.soundFontModified = UtcTime(info.st_mtime);
    }
    // The buffer is zeroed and gethostname is given one byte less, so the name stays terminated
    // even when it is cut; on failure the host stays empty.
    char host[256] = "";
    if (gethostname(host, sizeof host - 1) == 0)
        origin.host = host;
    return origin;
}

std::string ReportLine(const BatchJob& job, const RunOrigin& origin, const char* status,
                       const std::string& reason)
{
    Json line = Json::object();
    PutName(line, "source", job.source);
    if (job.destination.empty())
        line["destination"] = nullptr;
    else
        PutName(line, "destination", job.destination);
    line["status"] = status;
    line["reason"] = reason.empty() ? Json(nullptr) : Json(reason);
    // What the words are, for scripts: the wording may change, the keys do not.
    line["reason_key"] = reason.empty() ? Json(nullptr) : Json(SongMessageKey(reason));
    line["warnings"] = job.warnings;
    Json warningKeys = Json::array();
    for (const std::string& warning : job.warnings)
        warningKeys.push_back(SongMessageKey(warning));
    line["warning_keys"] = warningKeys;
    // The byte position divided by bytes per frame gives frames, and divided by the sample rate,
    // seconds.
    line["audio_seconds"] =
        static_cast<double>(job.position.load()) / AudioFormat::BytesPerFrame / AudioFormat::SampleRate;
    line["wall_seconds"] = job.wallSeconds;
    line["cpu_seconds"] = job.cpuSeconds;
    line["loudness_lufs"] = NumberOrNull(job.loudnessLufs);
    line["sample_peak"] = NumberOrNull(job.samplePeak);
    line["silent_notes"] = job.silentNotes;
    // Stem fields appear only on lines of jobs that set stems.
    if (job.stems) {
        line["stems"] = *job.stems;
        if (job.stemsFolder.empty())
            line["stems_folder"] = nullptr;
        else
            PutName(line, "stems_folder", job.stemsFolder);
    }
    PutName(line, "soundfont", origin.soundFont);
    PutName(line, "soundfont_path", origin.soundFontPath);
    line["soundfont_bytes"] = origin.soundFontBytes ? Json(*origin.soundFontBytes) : Json(nullptr);
    line["soundfont_mtime"] =
        origin.soundFontModified.empty() ? Json(nullptr) : Json(origin.soundFontModified);
    line["host"] = origin.host;
    // Messages and warnings may quote MIDI text or names that are not UTF-8: they are for reading, and
    // take U+FFFD where a byte is not UTF-8.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// "-" writes to standard output without owning it, so the destructor leaves it open. O_APPEND puts
// every write at the end, so an existing report is added to; O_RDWR allows the pread below. The
// mode is subject to the umask.
RunReport::RunReport(const std::string& path, RunOrigin origin) : origin_(std::move(origin))
{
    if (path == "-") {
        fd_ = STDOUT_FILENO;
        return;
    }
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd_ < 0)
        throw std::runtime_error(
            UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "cannot open the report \"%1\": %2"),
                     {path, std::strerror(errno)}));
    ownsFd_ = true;
    // A run cut off by a full disk may have left half a line: this run's lines start on a line of their own
    // (read and write, to see that last byte).
    struct stat info
    {
    };
    char last = '\n';
    // Only a regular, non-empty file is checked; a pipe, a failed fstat or a failed pread counts
    // as ending cleanly.
    if (fstat(fd_, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
        pread(fd_, &last, 1, info.st_size - 1) == 1 && last != '\n')
        startsMidLine_ = true;
}

RunReport::~RunReport()
{
    if (ownsFd_)
        close(fd_);
}

bool RunReport::Add(const BatchJob& job)
{
    // A skipped job without its own reason gets "already converted", an interrupted job always
    // gets the fixed stop text, and any other state keeps job.error; an empty reason is written as
    // null.
    std::string reason = job.error;
    if (job.state == BatchJob::State::Skipped)
        reason = job.skippedBecause.empty() ? "already converted" : job.skippedBecause;
    else if (job.state == BatchJob::State::Interrupted)
        reason = "the run was stopped while converting";
    return WriteLine(ReportLine(job, origin_, StatusOf(job.state), reason));
}

bool RunReport::AddNotStarted(const BatchJob& job)
{
    return WriteLine(ReportLine(job, origin_, "cancelled", "the run was stopped before this file started"));
}

// The whole line is built first so that one write usually carries it. EINTR is retried; an error
// or a zero-byte write records error_ and returns false, leaving whatever part was written. The
// flag is cleared after the first write that moves bytes, because the break is the first byte and
// is then out.
bool RunReport::WriteLine(const std::string& text)
{
    std::lock_guard guard(lock_);
    const std::string line = (startsMidLine_ ? "\n" : "") + text + "\n";
    std::size_t done = 0;
    while (done < line.size()) {
        const ssize_t written = write(fd_, line.data() + done, line.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            error_ = UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "cannot write the report: %1"),
                              {std::strerror(errno)});
            return false;
        }
        done += static_cast<std::size_t>(written);
        startsMidLine_ = false;
    }
    return true;
}

} // namespace quenbrook::cli
