#include "LoudnessSetting.h"

#include "AudioEngine.h"

#include <QSettings>
#include <QStringList>

namespace quenbrook {

LoudnessSetting ReadLoudnessSetting(const QString& registryKey)
{
    const QStringList parts = registryKey.split(u'\\', Qt::SkipEmptyParts);
    const QSettings settings(parts.size() >= 2 ? parts[1] : QString(),
                             parts.isEmpty() ? QString() : parts.last());
    const QVariant value = settings.value(QStringLiteral("Loudness/Target"));
    LoudnessSetting setting{AudioEngineSettings::DefaultLoudnessTarget, {}};
    if (!value.isValid())
        return setting;
    const QString text = value.toString().trimmed();
    if (text.compare(QStringLiteral("off"), Qt::CaseInsensitive) == 0) {
        setting.target.reset();
        return setting;
    }
    // QString::toDouble reads a decimal point whatever the locale, as the file is written.
    bool number = false;
    const double target = text.toDouble(&number);
    if (number && target >= AudioEngineSettings::LowestLoudnessTarget &&
        target <= AudioEngineSettings::HighestLoudnessTarget) {
        setting.target = target;
        return setting;
    }
    setting.problem =
        QStringLiteral("%1: Loudness/Target is \"%2\", which is neither a loudness from -30 to -9 "
                       "(LUFS) nor \"off\"; using -16")
            .arg(settings.fileName(), text);
    return setting;
}

} // namespace quenbrook
