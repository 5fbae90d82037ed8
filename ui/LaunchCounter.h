#pragma once

#include <QString>

#include <cstdint>

namespace quenbrook {

// The stored launch count, and whether it was stored as text so that it is written back the same way.
struct TLaunchCount
{
    std::int32_t Value = 0;
    bool StoredAsText = false;
};

// Reads "UseCount" directly under the settings key `registryKey` ("Software\Organisation\Application",
// kept in QSettings: the registry on Windows, the user's config folder elsewhere). An absent value, text
// that is no decimal number, and a value of any other kind (a list, binary data) all read as 0.
TLaunchCount ReadLaunchCount(const QString& registryKey);

// Writes the count as a number, or as decimal text when it was read as text. Throws TError when the
// settings cannot be written.
void WriteLaunchCount(const QString& registryKey, const TLaunchCount& count);

} // namespace quenbrook
