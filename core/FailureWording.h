#pragma once

#include <string>

namespace quenbrook {

// What a song that did not convert is said to have met when the engine gave no reason of its own.
inline constexpr const char* UnfinishedSongReason = "the conversion did not reach the end of the song";

// Why a song did not convert, as a person reads it next to the song's name, the same in both programs: the
// engine's own account without the file name the reader starts it with (the name is shown already), or
// UnfinishedSongReason when the engine said nothing.
std::string SongFailureReason(const std::string& source, const std::string& engineError);

} // namespace quenbrook
