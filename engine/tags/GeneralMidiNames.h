#pragma once

#include <string_view>

namespace quenbrook {

inline constexpr int GeneralMidiPrograms = 128;

// The General MIDI name of a program (0 for "Acoustic Grand Piano"); empty outside 0..127.
std::string_view GeneralMidiProgramName(int program);

} // namespace quenbrook
