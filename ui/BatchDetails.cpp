#include "BatchDetails.h"

#include <QCoreApplication>

namespace quenbrook {
QString BatchDetails(const QList<TFailedSong>& failed, const QList<TWarnedSong>& warned)
{
    QStringList lines;
    if (!failed.isEmpty()) {
        lines << QCoreApplication::translate("BatchDetails", "Not converted:");
        for (const TFailedSong& song : failed) {
            lines << song.Source;
            lines << QStringLiteral("    ") +
                         (song.Reason.isEmpty()
                              ? QCoreApplication::translate("BatchDetails", "no reason given")
                              : song.Reason);
        }
    }
    if (!warned.isEmpty()) {
        if (!lines.isEmpty())
            lines << QString();
        lines << QCoreApplication::translate("BatchDetails", "Converted, with warnings:");
        for (const TWarnedSong& song : warned) {
            lines << song.Source;
            for (const QString& warning : song.Warnings)
                lines << QStringLiteral("    ") + warning;
        }
    }
    return lines.join(u'\n');
}

QString JoinSentences(const QString& first, const QString& second)
{
    static const QString FullWidthEnds = QStringLiteral("\u3002\uFF01\uFF1F");
    if (first.isEmpty() || FullWidthEnds.contains(first.back()))
        return first + second;
    return first + u' ' + second;
}

} // namespace quenbrook
