#include "UserSettings.h"

#include "AudioEngine.h"
#include "Error.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace quenbrook {
namespace {

const QString SoundFontKey = QStringLiteral("SoundFont/Path");
const QString ModeKey = QStringLiteral("Mp3/Mode");
const QString VbrKey = QStringLiteral("Mp3/Vbr");
const QString BitrateKey = QStringLiteral("Mp3/Bitrate");
const QString LoudnessEnabledKey = QStringLiteral("Loudness/Enabled");
const QString LoudnessTargetKey = QStringLiteral("Loudness/Target");
const QString LoopsKey = QStringLiteral("Loops/Count");
const QString FadeKey = QStringLiteral("Loops/FadeSeconds");

constexpr double LowestTarget = AudioEngineSettings::LowestLoudnessTarget;
constexpr double HighestTarget = AudioEngineSettings::HighestLoudnessTarget;

std::unique_ptr<QSettings> OpenSettings(const QString& registryKey)
{
    const QStringList parts = registryKey.split(u'\\', Qt::SkipEmptyParts);
    const QString organisation = parts.size() >= 2 ? parts[1] : QString();
    const QString application = parts.isEmpty() ? QString() : parts.last();
    return std::make_unique<QSettings>(organisation, application);
}

int ReadInt(const QSettings& settings, const QString& key, int lowest, int highest, int fallback)
{
    bool ok = false;
    const int value = settings.value(key).toInt(&ok);
    return ok && value >= lowest && value <= highest ? value : fallback;
}

} // namespace

const std::vector<int>& ConstantBitrates()
{
    static const std::vector<int> rates = {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    return rates;
}

TUserSettings ReadUserSettings(const QString& registryKey)
{
    const auto stored = OpenSettings(registryKey);
    TUserSettings settings;
    settings.SoundFont = stored->value(SoundFontKey).toString();
    settings.ConstantBitrate = stored->value(ModeKey).toString() == QStringLiteral("cbr");
    settings.VbrQuality = ReadInt(*stored, VbrKey, 0, 9, settings.VbrQuality);
    const int rate = ReadInt(*stored, BitrateKey, 0, 1000, settings.BitrateKbps);
    if (std::ranges::find(ConstantBitrates(), rate) != ConstantBitrates().end())
        settings.BitrateKbps = rate;
    if (stored->contains(LoudnessEnabledKey))
        settings.EvenLoudness = stored->value(LoudnessEnabledKey).toBool();
    bool ok = false;
    const double target = stored->value(LoudnessTargetKey).toDouble(&ok);
    if (ok && target >= LowestTarget && target <= HighestTarget)
        settings.LoudnessTargetLufs = target;
    settings.Loops = ReadInt(*stored, LoopsKey, 0, AudioEngineSettings::MostLoops, settings.Loops);
    const double fade = stored->value(FadeKey).toDouble(&ok);
    if (ok && fade >= 0 && fade <= AudioEngineSettings::LongestFade)
        settings.FadeSeconds = fade;
    return settings;
}

void WriteUserSettings(const QString& registryKey, const TUserSettings& settings)
{
    const auto stored = OpenSettings(registryKey);
    if (settings.SoundFont.isEmpty())
        stored->remove(SoundFontKey);
    else
        stored->setValue(SoundFontKey, settings.SoundFont);
    stored->setValue(ModeKey, settings.ConstantBitrate ? QStringLiteral("cbr") : QStringLiteral("vbr"));
    stored->setValue(VbrKey, settings.VbrQuality);
    stored->setValue(BitrateKey, settings.BitrateKbps);
    stored->setValue(LoudnessEnabledKey, settings.EvenLoudness);
    stored->setValue(LoudnessTargetKey, settings.LoudnessTargetLufs);
    stored->setValue(LoopsKey, settings.Loops);
    stored->setValue(FadeKey, settings.FadeSeconds);
    stored->sync();
    if (stored->status() != QSettings::NoError)
        throw TError(QCoreApplication::translate("UserSettings", "The settings cannot be saved in %1")
                         .arg(stored->fileName()));
}

std::vector<std::string> EncoderOptionsFor(const TUserSettings& settings)
{
    if (settings.ConstantBitrate)
        return {"-b", std::to_string(settings.BitrateKbps)};
    return {"-V" + std::to_string(settings.VbrQuality)};
}

} // namespace quenbrook
