#pragma once

#include "BatchJob.h"

#include <cstdio>
#include <deque>

namespace quenbrook::cli {

// What the user sees of a batch. On a terminal: a line per running file with its percentage and an
// overall line weighted by audio length, redrawn in place. Elsewhere: one plain line per finished file.
class ProgressDisplay
{
  public:
    ProgressDisplay(std::FILE* out, bool terminal, bool quiet) : out_(out), terminal_(terminal), quiet_(quiet)
    {
    }

    // Redraws the running lines (terminal only).
    void Refresh(const std::deque<BatchJob>& jobs);
    // Reports a finished file; failures go to stderr even when quiet.
    void Finished(const BatchJob& job);
    // Clears the running lines before the program ends.
    void Close();

  private:
    void Erase();

    std::FILE* out_;
    bool terminal_;
    bool quiet_;
    int drawnLines_ = 0;
};

// Overall completion of a batch in percent, each file weighted by its audio length.
int OverallPercent(const std::deque<BatchJob>& jobs);

} // namespace quenbrook::cli
