#pragma once

#include <cstddef>
#include <string>

namespace quenbrook {

// Writes all of `size` bytes at the descriptor's offset, retrying short writes. Throws std::runtime_error
// naming `name` when it cannot.
void WriteAllTo(int fd, const void* data, std::size_t size, const std::string& name);

} // namespace quenbrook
