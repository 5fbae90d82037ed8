#pragma once

#include "AudioEngine.h"
#include "ProgressProc.h"
#include "SoundFontLoader.h"
#include "UserSettings.h"

#include <QString>
#include <QStringList>

#include <string>

namespace quenbrook {

// The audio engine the main window converts with: started with the user's settings, restarted when they
// change what it does, its SoundFont loaded ahead of time on a thread of its own, and what the engine said
// about the last song.
class TEngineHost
{
  public:
    TEngineHost() = default;
    TEngineHost(const TEngineHost&) = delete;
    TEngineHost& operator=(const TEngineHost&) = delete;

    // Starts the engine with `settings` for a program in `appPath` (ending in a delimiter).
    void Start(const TUserSettings& settings, const QString& appPath);
    // Takes new settings. True when they changed what the started engine does and it was restarted: its
    // SoundFont is then to be loaded again.
    bool ApplySettings(const TUserSettings& settings);
    // Waits for a running SoundFont load, then releases the engine.
    void Shutdown();
    const TUserSettings& Settings() const { return Preferences; }
    const AudioEngine& Engine() const { return AudioEngineInstance; }

    // Loads the SoundFont in the background unless that has begun already; WaitForSoundFont keeps the
    // windows responsive until it is loaded.
    void LoadSoundFontInBackground();
    void WaitForSoundFont();
    bool SoundFontLoaded() const { return Loader.Finished(); }

    // Converts one MIDI file into one file of the user's format and quality; false when it failed.
    // DestinationFd: the claimed destination, open; the encoder writes through it rather than by name.
    bool ConvertFile(const QString& Source, const QString& Destination, TProgressProc ProgressProc,
                     int DestinationFd = -1);
    // Why the last ConvertFile failed, as the engine told it; empty when the engine gave no reason.
    const QString& LastConversionError() const { return LastConversion.Error; }
    // What the engine had to say about the last song although it converted.
    const QStringList& LastConversionWarnings() const { return LastConversion.Warnings; }
    // The engine ConvertFile uses; null (the default) is the started audio engine. Lets tests script one.
    void SetConversionEngine(ConversionEngine* engine) { ConversionEngineOverride = engine; }

  private:
    ConversionEngine& CurrentEngine();
    // Reads what the engine reports beside a conversion's outcome; the one place that asks it.
    void KeepReport(const ConversionEngine& engine);

    struct TConversionReport
    {
        QString Error;
        QStringList Warnings;
    };

    AudioEngine AudioEngineInstance;
    TUserSettings Preferences;
    std::string AppPath;
    // Declared after the engine, so that a running load ends before the engine goes.
    TSoundFontLoader Loader;
    ConversionEngine* ConversionEngineOverride = nullptr;
    TConversionReport LastConversion;
};

} // namespace quenbrook
