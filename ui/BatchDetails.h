#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quenbrook {

struct TFailedSong
{
    QString Source;
    QString Reason;
};

struct TWarnedSong
{
    QString Source;
    QStringList Warnings;
};

// What stands behind the completion message: each song that was not converted with its reason, then each
// converted song the engine had something to say about. Empty when there is nothing to tell.
QString BatchDetails(const QList<TFailedSong>& failed, const QList<TWarnedSong>& warned);

// Two sentences of one message: a space between them, except after a full-width stop (Chinese and
// Japanese write the next sentence straight after "。").
QString JoinSentences(const QString& first, const QString& second);

} // namespace quenbrook
