#pragma once

#include <QString>

namespace quenbrook {

// Shell folder identifiers, numbered as on Windows.
inline constexpr int CsidlMyMusic = 13;
inline constexpr int CsidlMyVideo = 14;

// The user's folder of that kind ending in a path delimiter; empty when it cannot be determined.
QString GetSpecialFolderPath(int folder);

} // namespace quenbrook
