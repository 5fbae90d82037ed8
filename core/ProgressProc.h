#pragma once

#include <cstdint>

namespace quenbrook {

// Progress of one conversion in bytes of decoded audio. A plain function: whatever it needs besides its
// arguments it must reach by itself. `Size` may be 0 (length unknown) and must never be divided by.
// Setting `Cancel` stops the conversion before the next block.
using TProgressProc = void (*)(std::int64_t Position, std::int64_t Size, bool& Cancel);

} // namespace quenbrook
