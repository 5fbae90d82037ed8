/*
 * Shows the progress of a batch of BatchJob entries and reports each job as it ends. Refresh first
 * erases what it drew last, counted in drawnLines_, then writes one line per running job and an
 * overall line. Finished, Summary and Close call Erase before they print. Unfinished calls it only
 * when it has something to print. This keeps their text from landing among the redrawn lines. Only
 * Finished writes to the results stream.
 */
#include "ProgressDisplay.h"

#include "AudioFormat.h"
#include "EscapedName.h"
#include "SongMessages.h"
#include "UserText.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

namespace quenbrook::cli {
namespace {

// Gives the percent of `size` reached, clamped to 0..100; for example, 750 of 1000 gives 75. A
// size of 0 or less gives 0 instead of a division by zero.
int Percent(std::int64_t position, std::int64_t size)
{
    if (size <= 0)
        return 0;
    return static_cast<int>(std::clamp<std::int64_t>(position * 100 / size, 0, 100));
}

// 0 when unknown: lines are then not cut.
int TerminalColumns(std::FILE* stream)
{
    winsize size{};
    if (ioctl(fileno(stream), TIOCGWINSZ, &size) != 0)
        return 0;
    return size.ws_col;
}

constexpr const char* Program = "quenbrook-convert";

// "m:ss" of rendered audio.
std::string AudioTime(std::int64_t bytes)
{
    // A negative byte count counts as 0. Seconds are truncated, not rounded, so 150 seconds show
    // as "2:30".
    const std::int64_t seconds =
        std::max<std::int64_t>(bytes, 0) / AudioFormat::BytesPerFrame / AudioFormat::SampleRate;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

} // namespace

int OverallPercent(const std::deque<BatchJob>& jobs)
{
    double total = 0.0;
    double done = 0.0;
    for (const BatchJob& job : jobs) {
        const std::int64_t size = job.size.load(std::memory_order_relaxed);
        // A job whose size is not known yet (0 or less) is weighed by its estimate. The total can
        // therefore shift once the real size arrives.
        const double weight = static_cast<double>(size > 0 ? size : job.estimatedBytes);
        total += weight;
        // A running job counts by its share done. Every ended state counts whole, failed and
        // skipped included, so the line reaches 100 once all jobs have ended. Example: weights 100
        // and 300, the first converted and the second at 50%, give floor(100·250/400) = 62.
        switch (job.state.load()) {
        case BatchJob::State::Running:
            done += weight * Percent(job.position.load(std::memory_order_relaxed), size) / 100.0;
            break;
        case BatchJob::State::Converted:
        case BatchJob::State::Failed:
        case BatchJob::State::Interrupted:
        case BatchJob::State::Skipped:
            done += weight;
            break;
        case BatchJob::State::Waiting:
            break;
        }
    }
    // A batch with no weight at all, such as an empty deque, shows 0.
    return total > 0.0 ? static_cast<int>(std::floor(100.0 * done / total)) : 0;
}

bool IsDrawableTerminal(int fd)
{
    const char* term = std::getenv("TERM");
    // Both conditions are needed. Erase sends cursor-up and line-clear codes, and a stream that is
    // not a terminal, or whose TERM is unset, empty or "dumb", would print them as text.
    return isatty(fd) != 0 && term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

void ProgressDisplay::Erase()
{
    // Each pass moves the cursor up one line and clears that line. Afterwards the cursor is where
    // the first drawn line began, and drawnLines_ is 0.
    for (; drawnLines_ > 0; --drawnLines_)
        std::fputs("\x1b[1A\x1b[2K", status_);
}

void ProgressDisplay::Refresh(const std::deque<BatchJob>& jobs)
{
    if (!terminal_ || quiet_)
        return;
    Erase();
    const int columns = TerminalColumns(status_);
    // The last column stays free: writing into it makes some terminals wrap, and the redraw would miscount.
    const auto draw = [&](const std::string& line) {
        std::fprintf(status_, "%s\n", FitToWidth(line, columns - 1).c_str());
        ++drawnLines_;
    };
    // A job that is neither waiting nor running has ended in some way, and it counts toward "done"
    // in the overall line.
    std::size_t finished = 0;
    for (const BatchJob& job : jobs) {
        const auto state = job.state.load();
        if (state == BatchJob::State::Running) {
            char percent[16];
            std::snprintf(percent, sizeof percent, "%4d%%  ", Percent(job.position.load(), job.size.load()));
            draw(percent + EscapedName(job.source));
        } else if (state != BatchJob::State::Waiting) {
            ++finished;
        }
    }
    char percent[16];
    std::snprintf(percent, sizeof percent, "%4d%%  ", OverallPercent(jobs));
    // %n takes the number of jobs, which chooses the plural form, and %1 takes the number
    // finished.
    draw(percent + UserCountText(QT_TRANSLATE_N_NOOP("quenbrook-convert", "overall (%1 of %n files done)"),
                                 static_cast<long long>(jobs.size()), {std::to_string(finished)}));
    std::fflush(status_);
}

void ProgressDisplay::Finished(const BatchJob& job)
{
    Erase();
    std::fflush(status_);
    for (const std::string& warning : job.warnings)
        std::fprintf(status_, "%s: %s: %s\n", Program, EscapedName(job.source).c_str(),
                     EscapedName(SongMessageForPerson(warning)).c_str());
    // Warnings and failures are printed even when quiet_ is set. Skipped and converted files are
    // reported only when not quiet, and converted ones only when a results stream was given.
    if (job.state == BatchJob::State::Failed) {
        // Messages may quote a name too.
        std::fprintf(status_, "%s: %s: %s\n", Program, EscapedName(job.source).c_str(),
                     EscapedName(SongMessageForPerson(job.error)).c_str());
    } else if (job.state == BatchJob::State::Skipped && !quiet_) {
        std::fprintf(status_, "%s: %s: %s\n", Program, EscapedName(job.source).c_str(),
                     UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "already converted: %1"),
                              {EscapedName(job.destination)})
                         .c_str());
    } else if (job.state == BatchJob::State::Converted && !quiet_ && results_ != nullptr) {
        std::fprintf(results_, "%s -> %s\n", EscapedName(job.source).c_str(),
                     EscapedName(job.destination).c_str());
        // Flushing after each line means a script reading standard output sees each file as soon
        // as it finishes.
        std::fflush(results_);
    }
    std::fflush(status_);
}

void ProgressDisplay::Unfinished(const std::deque<BatchJob>& jobs)
{
    std::string lines;
    for (const BatchJob& job : jobs) {
        const std::string source = EscapedName(job.source);
        switch (job.state.load()) {
        case BatchJob::State::Interrupted:
            // A song cut short is never kept (it would pass for a finished one), however far it got.
            if (job.position.load() <= 0)
                lines +=
                    "  " + source + ": " +
                    UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "stopped before any music was written")) +
                    "\n";
            else
                lines += "  " + source + ": " +
                         UserText(QT_TRANSLATE_NOOP("quenbrook-convert",
                                                    "stopped at %1 of %2; nothing of it was kept"),
                                  {AudioTime(job.position.load()), AudioTime(job.size.load())}) +
                         "\n";
            break;
        case BatchJob::State::Waiting:
        case BatchJob::State::Running:
            // A job still marked Running at this point is listed the same way as a waiting one.
            lines +=
                "  " + source + ": " + UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "not started")) + "\n";
            break;
        case BatchJob::State::Converted:
        case BatchJob::State::Failed:
        case BatchJob::State::Skipped:
            break;
        }
    }
    // A signal that came while the last song was being finished leaves nothing unconverted: that song was
    // reported as converted, and a heading over an empty list would say otherwise.
    if (lines.empty())
        return;
    Erase();
    std::fprintf(
        status_, "%s: %s\n%s", Program,
        UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "interrupted; these files were not converted:"))
            .c_str(),
        lines.c_str());
    std::fflush(status_);
}

void ProgressDisplay::Summary(const std::deque<BatchJob>& jobs, double seconds)
{
    if (quiet_)
        return;
    Erase();
    // Counts the jobs in one state. It is used for each of the numbers in the summary.
    const auto count = [&jobs](BatchJob::State state) {
        return std::count_if(jobs.begin(), jobs.end(),
                             [state](const BatchJob& job) { return job.state == state; });
    };
    const auto skipped = count(BatchJob::State::Skipped);
    char duration[32];
    std::snprintf(duration, sizeof duration, "%.1f", seconds);
    // One count a part, so that each agrees with its own number.
    std::string summary = UserCountText(QT_TRANSLATE_N_NOOP("quenbrook-convert", "%n converted"),
                                        count(BatchJob::State::Converted));
    // "skipped" appears only when it is above zero, while "converted" and "failed" are always
    // shown, even as 0.
    if (skipped > 0)
        summary += UserText(QT_TRANSLATE_NOOP("quenbrook-convert", ", ")) +
                   UserCountText(QT_TRANSLATE_N_NOOP("quenbrook-convert", "%n skipped"), skipped);
    summary +=
        UserText(QT_TRANSLATE_NOOP("quenbrook-convert", ", ")) +
        UserCountText(QT_TRANSLATE_N_NOOP("quenbrook-convert", "%n failed"), count(BatchJob::State::Failed)) +
        UserText(QT_TRANSLATE_NOOP("quenbrook-convert", ", %1 s"), {duration});
    std::fprintf(status_, "%s\n", summary.c_str());
    // An empty line means SetSoundFontLine was never given one, and nothing is printed.
    if (!soundFontLine_.empty())
        std::fprintf(status_, "%s\n", EscapedName(soundFontLine_).c_str());
    std::fflush(status_);
}

void ProgressDisplay::Close()
{
    Erase();
    std::fflush(status_);
}

} // namespace quenbrook::cli
