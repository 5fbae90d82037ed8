/*
 * Both functions look the English text up in the "quenbrook-convert" context and pass the result,
 * as std::string, to FillArguments with `args`.
 */
#include "UserText.h"

#include "SongMessages.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace quenbrook::cli {

std::string UserText(const char* english, std::initializer_list<std::string_view> args)
{
    return FillArguments(QCoreApplication::translate("quenbrook-convert", english).toStdString(), args);
}

std::string UserCountText(const char* english, long long count, std::initializer_list<std::string_view> args)
{
    // Clamped to the largest int because Qt's translate takes an int count; negative counts pass
    // unchanged.
    const int n = static_cast<int>(std::min<long long>(count, std::numeric_limits<int>::max()));
    return FillArguments(QCoreApplication::translate("quenbrook-convert", english, nullptr, n).toStdString(),
                         args);
}

} // namespace quenbrook::cli
