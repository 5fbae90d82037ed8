/*
 * Decides which SoundFont the conversions use and how it reads in Settings, checks files through a
 * replaceable hook, and starts the audio engine from the user's settings. SoundFontInUse and
 * StartEngine share one rule: a non-empty chosen path wins as it stands, otherwise FindSoundFont
 * looks beside the program and in the system. A failed lookup becomes the error text in
 * SoundFontInUse, and in StartEngine the shorter engine.Start that takes only the program path and
 * loudness target.
 */
#include "SoundFontChoice.h"

#include "AudioEngine.h"
#include "Error.h"
#include "SoundFontLookup.h"
#include "SoundFontSynth.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

namespace quenbrook {
namespace {

// Rewraps any standard exception from the FluidSynth check as TError, so callers of CheckSoundFont
// catch a single type and can show its text.
void VerifyWithFluidSynth(const QString& path)
{
    try {
        SoundFontSynth::Verify(path.toStdString());
    } catch (const std::exception& error) {
        throw TError(QString::fromUtf8(error.what()));
    }
}

} // namespace

TSoundFontInUse SoundFontInUse(const QString& chosen, const QString& appPath)
{
    // A chosen path is returned without checking that it exists.
    if (!chosen.isEmpty())
        return {chosen, {}};
    try {
        return {QString::fromStdString(FindSoundFont(appPath.toStdString())), {}};
    } catch (const std::exception& error) {
        return {{}, QString::fromUtf8(error.what())};
    }
}

QString DescribeSoundFont(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return QCoreApplication::translate("SoundFontChoice", "%1 (missing)").arg(file.fileName());
    // Debian's default-GM.sf2 is a chain of alternatives links; the file at its end is the font one hears.
    QString name = file.fileName();
    // The arrow appears only for a link whose final file has another name; a plain file's
    // canonical name equals its own.
    const QString target = QFileInfo(file.canonicalFilePath()).fileName();
    if (file.isSymLink() && !target.isEmpty() && target != name)
        name = QStringLiteral("%1 → %2").arg(name, target);
    return QStringLiteral("%1, %2").arg(name, QLocale().formattedDataSize(file.size()));
}

bool IsSoundFontName(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QStringLiteral("sf2") || suffix == QStringLiteral("sf3");
}

SoundFontCheckFunction& SoundFontCheckHook()
{
    static SoundFontCheckFunction hook = VerifyWithFluidSynth;
    return hook;
}

void CheckSoundFont(const QString& path)
{
    SoundFontCheckHook()(path);
}

void StartEngine(AudioEngine& engine, const TUserSettings& settings, const std::string& appPath)
{
    AudioEngineSettings engineSettings;
    engineSettings.encoderPath = FindEncoder(appPath);
    engineSettings.output = OutputSettingsFor(settings);
    engineSettings.loudnessTarget =
        settings.EvenLoudness ? std::optional<double>(settings.LoudnessTargetLufs) : std::nullopt;
    engineSettings.loops = settings.Loops;
    engineSettings.fadeSeconds = settings.FadeSeconds;
    engineSettings.effects = settings.Effects;
    engineSettings.quality = settings.DraftQuality ? RenderQuality::Draft : RenderQuality::Standard;
    // Stems are made as MP3s only; the dialog offers them only then.
    engineSettings.stems.enabled = settings.Stems && settings.Format == OutputFormat::Mp3;
    // An empty SoundFont setting means the default, looked up afresh on each start.
    if (!settings.SoundFont.isEmpty()) {
        engineSettings.soundFontPath = settings.SoundFont.toStdString();
    } else {
        try {
            engineSettings.soundFontPath = FindSoundFont(appPath);
        } catch (const std::exception&) {
            // The lookup's own start keeps why there is none, and every conversion then says so.
            engine.Start(appPath, engineSettings.loudnessTarget);
            // Returning here keeps the full Start below from running with no SoundFont path.
            return;
        }
    }
    engine.Start(engineSettings);
}

} // namespace quenbrook
