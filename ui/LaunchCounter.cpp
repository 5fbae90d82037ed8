#include "LaunchCounter.h"

#include "Error.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>

#include <memory>

namespace quenbrook {
namespace {

const QString ValueName = QStringLiteral("UseCount");

std::unique_ptr<QSettings> OpenSettings(const QString& registryKey)
{
    const QStringList parts = registryKey.split(u'\\', Qt::SkipEmptyParts);
    const QString organisation = parts.size() >= 2 ? parts[1] : QString();
    const QString application = parts.isEmpty() ? QString() : parts.last();
    return std::make_unique<QSettings>(organisation, application);
}

} // namespace

TLaunchCount ReadLaunchCount(const QString& registryKey)
{
    const auto settings = OpenSettings(registryKey);
    const QVariant value = settings->value(ValueName);
    TLaunchCount count;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        count.Value = static_cast<std::int32_t>(value.toLongLong());
        break;
    case QMetaType::QString: {
        count.StoredAsText = true;
        bool ok = false;
        const int number = value.toString().toInt(&ok, 10);
        count.Value = ok ? number : 0;
        break;
    }
    default:
        // Absent, or a kind of value that is no count at all: the run counts as a first launch.
        break;
    }
    return count;
}

void WriteLaunchCount(const QString& registryKey, const TLaunchCount& count)
{
    const auto settings = OpenSettings(registryKey);
    if (count.StoredAsText)
        settings->setValue(ValueName, QString::number(count.Value));
    else
        settings->setValue(ValueName, count.Value);
    settings->sync();
    if (settings->status() != QSettings::NoError)
        throw TError(QCoreApplication::translate("LaunchCounter", "The launch counter cannot be saved in %1")
                         .arg(settings->fileName()));
}

} // namespace quenbrook
