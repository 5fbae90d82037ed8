#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quenbrook {

// What the engine and the batches say about a song (why it failed, what a person should know although it
// converted) is written in English where it happens, and is also what scripts read in the converter's
// report. These give each such text a stable key for scripts and its wording in the user's language, the
// same in both programs. A text no entry knows has the key "other" and stays as it is.

// The stable key of `english` ("not-midi", "silent-notes", ...), or "other".
std::string SongMessageKey(const std::string& english);

// `english` in the user's language (the translation the program installed), its quoted parts (names,
// numbers, the MIDI reader's own details) kept byte for byte. Without a translation it is `english` as is.
std::string SongMessageForPerson(const std::string& english);

// `text` with %1, %2... replaced by `args` as bytes, since names need not be UTF-8.
std::string FillArguments(std::string_view text, const std::vector<std::string_view>& args);

} // namespace quenbrook
