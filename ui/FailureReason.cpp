#include "FailureReason.h"

#include "FailureWording.h"
#include "SongMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quenbrook {
QString FailureReason(const QString& source, const QString& destination, const QString& engineError,
                      bool cancelled)
{
    if (cancelled)
        return QCoreApplication::translate("FailureReason", "the conversion was cancelled");
    const QString folder = QFileInfo(destination).path();
    if (!QFileInfo(folder).isDir())
        return QCoreApplication::translate("FailureReason", "the output folder %1 does not exist")
            .arg(QDir::toNativeSeparators(folder));
    return QString::fromStdString(
        SongMessageForPerson(SongFailureReason(source.toStdString(), engineError.toStdString())));
}

} // namespace quenbrook
