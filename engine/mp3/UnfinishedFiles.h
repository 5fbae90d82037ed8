#pragma once

#include <cstddef>
#include <string>

namespace quenbrook {

// The hidden files being written right now (work files, tag copies), so that a program ending at once on
// a second signal can remove them. Registration takes a slot of a fixed table; -1 when the name is too
// long or all slots are taken (such a file is then left for a later run's RemoveLeftoverWorkFiles).
int RegisterUnfinishedFile(const std::string& path) noexcept;
void UnregisterUnfinishedFile(int slot) noexcept;
// Letters and digits, new and unpredictable, for a hidden file's name.
std::string RandomNameSuffix(std::size_t length);
// Removes every registered file. Safe in a signal handler; the program must end afterwards.
void RemoveUnfinishedFiles() noexcept;

} // namespace quenbrook
