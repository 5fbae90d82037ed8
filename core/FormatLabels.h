#pragma once

namespace quenbrook {

// Captions, the output extension and the default output folder are all derived from these two labels.
inline constexpr const char* SourceFormatLabel = "MIDI";
inline constexpr const char* TargetFormatLabel = "MP3";

} // namespace quenbrook
