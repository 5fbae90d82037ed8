#pragma once

#include <QString>

namespace quenbrook {

// Wildcard match of the whole of `name` against `mask`, ignoring letter case: "*" is any run of
// characters (none included), "?" exactly one, "[abc]", "[a-z]" one of a set and "[!a-z]" one outside it.
// Path delimiters are ordinary characters here, unlike in a shell glob.
bool MatchesMask(const QString& name, const QString& mask);

// True when `name` matches one of the ";"-separated masks. An empty list matches nothing.
bool MatchesMaskList(const QString& name, const QString& maskList);

} // namespace quenbrook
