#pragma once

#include <string>
#include <vector>

namespace quenbrook {

// The distribution's General MIDI SoundFonts, best first: Debian's alternative, then the font it usually
// points to.
inline const std::vector<std::string> SystemSoundFonts = {"/usr/share/sounds/sf2/default-GM.sf2",
                                                          "/usr/share/sounds/sf2/FluidR3_GM.sf2"};

// Where a program living in `appPath` (ending in a delimiter) looks for its SoundFont, in order: midi.sf2
// beside it first, so that a portable folder carrying its own font still works, then `systemFonts`.
std::vector<std::string> SoundFontCandidates(const std::string& appPath,
                                             const std::vector<std::string>& systemFonts = SystemSoundFonts);

// The first candidate that is there. One that is there but broken is still chosen, so that the failure
// names it: a SoundFont the user put in place is never passed over in silence. Throws std::runtime_error
// naming every place looked at when there is none.
std::string FindSoundFont(const std::string& appPath,
                          const std::vector<std::string>& systemFonts = SystemSoundFonts);

} // namespace quenbrook
