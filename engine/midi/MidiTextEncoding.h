#pragma once

#include <string>
#include <string_view>

namespace quenbrook {

// MIDI text has no declared encoding. Bytes that form valid UTF-8 are taken as UTF-8 (plain ASCII included);
// anything else is read as Windows-1252, what sequencers on Windows wrote. The result is always UTF-8.
std::string MidiTextToUtf8(std::string_view bytes);

bool IsValidUtf8(std::string_view bytes);

} // namespace quenbrook
