#pragma once

#include "SmfTrack.h"
#include "TempoMap.h"
#include "WarningList.h"

#include <vector>

namespace quenbrook::smf {

// Damage that moves time: in tracks cut off by damage, the events that the damage threw far past the rest
// of the song are dropped, with a warning. Not for format 2, whose tracks play one after another.
void DropEventsThrownPastTheSong(std::vector<Track>& tracks, const TimeBase& base, WarningList& warnings);

// A single delta time that puts a sound more than ten minutes past the rest of the song is taken as damage:
// it and the rest of its track are dropped, with a warning. `together`: the tracks play at once (formats
// 0 and 1).
void DropAbsurdDeltas(std::vector<Track>& tracks, const TimeBase& base, bool together, WarningList& warnings);

// Throws MidiFileError when damage left nothing to play.
void RequireSomethingPlayable(const std::vector<Track>& tracks);

} // namespace quenbrook::smf
