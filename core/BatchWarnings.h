#pragma once

#include <string>

namespace quenbrook {

// What the engine says about songs, filtered for one batch: a warning that follows from a setting of the
// whole batch (loops asked for, and a song marks none) is told with the first song it concerns, not with
// every one. Other warnings are about their song and are always told.
class BatchWarnings
{
  public:
    // Whether `warning` is to be told now. Call once per warning, in the order they are told.
    bool Tell(const std::string& warning);

  private:
    bool noLoopMarksTold_ = false;
};

} // namespace quenbrook
