#pragma once

#include <string_view>

namespace quenbrook {

// True when a sequence/track name (UTF-8) does not name the song: blank, a name sequencers fill in on their
// own ("Track 1", "Staff", "MIDI Ch. 1", "Untitled", "Sequence", "Spår 1", ...), or an instrument (one of the
// 128 General MIDI names or a family such as "Piano" or "Drums"). Case does not matter, nor a trailing
// number or "(MIDI)": "Piano1 (MIDI)" and "TRACK 12" are placeholders. A name that is only a number ("1999")
// names the song.
bool IsPlaceholderTrackName(std::string_view name);

// True when a track name is blank or one that a sequencer fills in on its own ("Track 3", "Untitled"), so it
// says nothing of what the track plays; an instrument's name ("Piano 2") does.
bool IsSequencerPlaceholderName(std::string_view name);

} // namespace quenbrook
