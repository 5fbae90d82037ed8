#pragma once

#include "BatchJob.h"

#include <cstdio>
#include <deque>
#include <string>

namespace quenbrook::cli {

// What the user sees of a batch. Standard output gets only a line "source -> destination" per converted
// file, for scripts. Progress, problems and the closing summary go to standard error; when that is a
// terminal (and TERM is not "dumb"), a line per running file and an overall line are redrawn in place, cut to
// the terminal's width. Names are printed escaped.
class ProgressDisplay
{
  public:
    // `results`: where the "source -> destination" lines go; none when null.
    ProgressDisplay(std::FILE* results, std::FILE* status, bool terminal, bool quiet)
        : results_(results), status_(status), terminal_(terminal), quiet_(quiet)
    {
    }

    // Redraws the running lines (terminal only).
    void Refresh(const std::deque<BatchJob>& jobs);
    // Reports a finished file; failures and warnings are printed even when quiet.
    void Finished(const BatchJob& job);
    // After a cancel: which files were cut short or never started, and what was kept of them; nothing
    // when every file had ended anyway.
    void Unfinished(const std::deque<BatchJob>& jobs);
    // "N converted, M failed, T s" ("K skipped" too when some were), then the SoundFont line when set.
    void Summary(const std::deque<BatchJob>& jobs, double seconds);
    void SetSoundFontLine(std::string line) { soundFontLine_ = std::move(line); }
    // Clears the running lines before the program ends.
    void Close();

  private:
    void Erase();

    std::FILE* results_;
    std::FILE* status_;
    bool terminal_;
    bool quiet_;
    int drawnLines_ = 0;
    std::string soundFontLine_;
};

// Overall completion of a batch in percent, each file weighted by its audio length.
int OverallPercent(const std::deque<BatchJob>& jobs);

// Whether progress may be drawn on `fd`: a terminal that understands cursor movement.
bool IsDrawableTerminal(int fd);

} // namespace quenbrook::cli
