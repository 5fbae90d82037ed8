#pragma once

#include <string_view>

namespace quenbrook {

// Names as people read them, "song2" before "song10": runs of ASCII digits compare by their value, ASCII
// letters without regard to case, every other byte by its value (UTF-8 thus by code point). Names that are
// equal so far ("Song1" and "song01") are ordered by their bytes, so the order is total, and it is the same
// under every locale and on every machine.
bool NaturallyBefore(std::string_view a, std::string_view b);

} // namespace quenbrook
