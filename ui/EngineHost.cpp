#include "EngineHost.h"

#include "ConvertFile.h"
#include "SoundFontChoice.h"

#include <QEventLoop>
#include <QTimer>

namespace quenbrook {

void TEngineHost::Start(const TUserSettings& settings, const QString& appPath)
{
    Preferences = settings;
    AppPath = appPath.toStdString();
    StartEngine(AudioEngineInstance, Preferences, AppPath);
}

bool TEngineHost::ApplySettings(const TUserSettings& settings)
{
    // lame's options go with each song; everything else the engine takes when it starts.
    const bool engineChanged =
        settings.SoundFont != Preferences.SoundFont || settings.Format != Preferences.Format ||
        settings.VorbisQuality != Preferences.VorbisQuality ||
        settings.OpusBitrateKbps != Preferences.OpusBitrateKbps ||
        settings.FlacCompression != Preferences.FlacCompression ||
        settings.FlacSamples != Preferences.FlacSamples || settings.WavSamples != Preferences.WavSamples ||
        settings.EvenLoudness != Preferences.EvenLoudness ||
        settings.LoudnessTargetLufs != Preferences.LoudnessTargetLufs ||
        settings.Loops != Preferences.Loops || settings.FadeSeconds != Preferences.FadeSeconds ||
        settings.Effects != Preferences.Effects || settings.DraftQuality != Preferences.DraftQuality ||
        settings.Stems != Preferences.Stems;
    Preferences = settings;
    if (!engineChanged || !AudioEngineInstance.IsStarted())
        return false;
    Loader.Forget();
    StartEngine(AudioEngineInstance, Preferences, AppPath);
    return true;
}

void TEngineHost::Shutdown()
{
    Loader.Wait();
    AudioEngineInstance.Shutdown();
}

void TEngineHost::LoadSoundFontInBackground()
{
    if (AudioEngineInstance.IsStarted())
        Loader.Start(AudioEngineInstance);
}

void TEngineHost::WaitForSoundFont()
{
    LoadSoundFontInBackground();
    if (!Loader.Finished()) {
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [this, &loop] {
            if (Loader.Finished())
                loop.quit();
        });
        poll.start(20);
        loop.exec();
    }
    Loader.Wait();
}

ConversionEngine& TEngineHost::CurrentEngine()
{
    return ConversionEngineOverride ? *ConversionEngineOverride : AudioEngineInstance;
}

bool TEngineHost::ConvertFile(const QString& Source, const QString& Destination, TProgressProc ProgressProc,
                              int DestinationFd)
{
    ConversionEngine& engine = CurrentEngine();
    bool converted = false;
    try {
        converted = quenbrook::ConvertFile(engine, Source.toStdString(), Destination.toStdString(),
                                           ProgressProc, EncoderOptionsFor(Preferences), DestinationFd);
    } catch (...) {
        // The report is the engine's word on this song on every way out.
        KeepReport(engine);
        throw;
    }
    KeepReport(engine);
    return converted;
}

void TEngineHost::KeepReport(const ConversionEngine& engine)
{
    LastConversion.Error = QString::fromStdString(engine.LastError());
    LastConversion.Warnings.clear();
    for (const std::string& warning : engine.Warnings())
        LastConversion.Warnings << QString::fromStdString(warning);
}

} // namespace quenbrook
