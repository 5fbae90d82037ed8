#include "FileMask.h"

#include <QStringList>

namespace quenbrook {
namespace {

// Whether `c` is in the set that starts just after the "[" at `pos`; moves `pos` past the closing "]".
// An unclosed set is taken literally as "[".
bool MatchSet(const QString& mask, qsizetype& pos, QChar c, bool& isSet)
{
    qsizetype i = pos + 1;
    bool negate = false;
    if (i < mask.size() && mask[i] == u'!') {
        negate = true;
        ++i;
    }
    const qsizetype close = mask.indexOf(u']', i);
    if (close < 0) {
        isSet = false;
        ++pos;
        return c == u'[';
    }
    isSet = true;
    bool found = false;
    while (i < close) {
        if (i + 2 < close && mask[i + 1] == u'-') {
            if (c >= mask[i] && c <= mask[i + 2])
                found = true;
            i += 3;
        } else {
            if (c == mask[i])
                found = true;
            ++i;
        }
    }
    pos = close + 1;
    return found != negate;
}

// Matches one character of `name` against the token at `pos` and moves `pos` past that token.
bool MatchOne(const QString& mask, qsizetype& pos, QChar c)
{
    const QChar m = mask[pos];
    if (m == u'?') {
        ++pos;
        return true;
    }
    if (m == u'[') {
        bool isSet = false;
        return MatchSet(mask, pos, c, isSet);
    }
    ++pos;
    return m == c;
}

} // namespace

bool MatchesMask(const QString& name, const QString& mask)
{
    const QString n = name.toCaseFolded();
    const QString m = mask.toCaseFolded();
    qsizetype ni = 0, mi = 0;
    qsizetype starMask = -1, starName = 0;
    // Greedy matching with one backtrack point: the last "*" seen absorbs one more character whenever
    // the rest fails. Linear in practice, and never exponential.
    while (ni < n.size()) {
        if (mi < m.size() && m[mi] == u'*') {
            starMask = ++mi;
            starName = ni;
            continue;
        }
        if (mi < m.size()) {
            qsizetype next = mi;
            if (MatchOne(m, next, n[ni])) {
                mi = next;
                ++ni;
                continue;
            }
        }
        if (starMask < 0)
            return false;
        mi = starMask;
        ni = ++starName;
    }
    while (mi < m.size() && m[mi] == u'*')
        ++mi;
    return mi == m.size();
}

bool MatchesMaskList(const QString& name, const QString& maskList)
{
    const QStringList masks = maskList.split(u';', Qt::SkipEmptyParts);
    for (const QString& mask : masks) {
        if (MatchesMask(name, mask))
            return true;
    }
    return false;
}

} // namespace quenbrook
